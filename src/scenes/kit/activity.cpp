/*
 * Adds a canvas with a back button, and hands the controller both the button and its view.
 */
#include "scenes/kit/activity.h"

#include "scenes/kit/ui.h"

namespace nursery {

Node& addActivityCanvas(Node& scene, HomeSceneBase& controller) {
    Node& canvas = addCanvas(scene);
    controller.backBtn = addBackButton(canvas);
    controller.listViews.emplace_back(viewOf(*controller.backBtn));
    return canvas;
}

} // namespace nursery
