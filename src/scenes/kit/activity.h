#pragma once

#include "hub/scene_base/home_scene_base.h"

namespace nursery {

/// Adds the scene's canvas, with a back button that is the controller's and appears with its views.
Node& addActivityCanvas(Node& scene, HomeSceneBase& controller);

} // namespace nursery
