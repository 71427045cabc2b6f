/*
 * Lays the stage to which a kitchen scene's builder adds its own props, and leaves the finish
 * button hidden until the activity calls for it.
 */
#include "scenes/feeding/kitchen/kitchen.h"

#include "scenes/kit/activity.h"
#include "scenes/kit/ui_buttons.h"

namespace nursery {

Node& addKitchen(Node& root, KitchenScene& scene) {
    addCamera(root);
    addBackground(root, "Kitchen/room");
    scene.tutTranformParent = root.addChild("hints");
    Node& canvas = addActivityCanvas(root, scene);
    scene.finishedBtn = addFinishButton(canvas);
    scene.finishedBtn->node().setActive(false);
    return canvas;
}

} // namespace nursery
