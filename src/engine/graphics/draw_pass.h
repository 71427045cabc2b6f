#pragma once

namespace nursery {

class Batch;

/// Has every live renderer of the run draw, back to front.
void drawRenderers(Batch& batch);

} // namespace nursery
