#pragma once

#include "engine/scene/node.h"

namespace nursery {

/// The scene "Eat_HandWashing": a basin, with the current baby's hands over it.
void buildHandWashing(Node& root);

} // namespace nursery
