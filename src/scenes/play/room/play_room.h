#pragma once

#include "engine/scene/node.h"

namespace nursery {

/// The scene "PlayInSide": the baby on a cushion between two shelves of toys.
void buildPlayRoom(Node& root);

} // namespace nursery
