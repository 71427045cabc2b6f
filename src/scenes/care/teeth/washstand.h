#pragma once

namespace nursery {

class Node;

/// The scene "BrushTeeth".
void buildWashstand(Node& root);

} // namespace nursery
