#pragma once

#include "engine/scene/node.h"

namespace nursery {

/// Places the objects that start the online services. They keep themselves across scenes, and a second set of them
/// gives way to the first.
void addServiceObjects(Node& scene);

} // namespace nursery
