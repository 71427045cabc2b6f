#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/rig.h"

namespace nursery {

/// A rig read from texts, the base first, whose pictures are 20 pixel squares named "a", "b", "big/a" and "mask".
/// Its mistakes are recorded as faults.
RigPtr rigOf(const std::vector<std::string>& texts);

} // namespace nursery
