#pragma once

#include "engine/scene/node.h"

namespace nursery {

/// The scene "Diaper": the baby on its changing mat, seen from above.
void buildChangingMat(Node& root);

} // namespace nursery
