#pragma once

#include "engine/scene/node.h"

namespace nursery {

/// The scene "Wear": the baby on a rug, beside its wardrobe.
void buildDressingRoom(Node& root);

} // namespace nursery
