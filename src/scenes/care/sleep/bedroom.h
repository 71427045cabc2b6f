#pragma once

#include "engine/scene/node.h"

namespace nursery {

/// The scene "Sleep".
void buildBedroom(Node& root);

} // namespace nursery
