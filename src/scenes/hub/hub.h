#pragma once

namespace nursery {

class Node;

/// The scene "Menu": the four babies in their room.
void buildHub(Node& scene);

} // namespace nursery
