#pragma once

#include "engine/scene/node.h"

namespace nursery {

/// The scene "PlayOutSide".
void buildGarden(Node& root);

} // namespace nursery
