#pragma once

namespace nursery {

class Node;

/// The scene "WearSleep".
void buildPyjamaCorner(Node& root);

} // namespace nursery
