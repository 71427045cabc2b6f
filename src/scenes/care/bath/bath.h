#pragma once

#include "engine/scene/node.h"

namespace nursery {

/// The scene "Shower": the baby in its tub.
void buildShower(Node& root);

/// The scene "WearShower": drying and grooming after the bath.
void buildWearShower(Node& root);

} // namespace nursery
