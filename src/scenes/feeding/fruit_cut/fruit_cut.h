#pragma once

#include "engine/scene/node.h"

namespace nursery {

/// The scene "Eat_FruitCut": a chopping board and a plate in the kitchen.
void buildFruitCut(Node& root);

} // namespace nursery
