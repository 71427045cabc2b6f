#pragma once

#include "engine/scene/node.h"

namespace nursery {

void buildPreLoading(Node& scene);
void buildLoading(Node& scene);
/// The scene loader with its overlay.
void buildGameSceneManager(Node& node);

} // namespace nursery
