#pragma once

namespace nursery {

/// Advances the current run by one fixed step, without drawing.
void stepFrame();

} // namespace nursery
