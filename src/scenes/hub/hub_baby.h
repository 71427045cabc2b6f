#pragma once

#include "scenes/kit/baby.h"

namespace nursery {

/// Makes a node that is being built a baby with a `BabyManager`, its touch zones and the bubble "bubble <type>".
void makeHubBaby(Node& node, const BabyLook& look);

} // namespace nursery
