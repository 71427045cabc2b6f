/*
 * Builds the toast kitchen from one skeleton, four tap props and the toaster's and stars' effects,
 * and fills the scene component with references to them and to the targets of the hints.
 */
#include "cooking/toast/eat_make_bread_scene.h"
#include "scenes/cooking/common/cooking_kit.h"
#include "scenes/cooking/recipes.h"

namespace nursery {

void buildToastScene(Node& root) {
    auto& scene = root.addChild("EatMakeBreadScene").add<EatMakeBreadScene>();
    addKitchen(root, scene);
    scene.breadAnimation = addSkeleton(root, "toast", "Cooking/toast", px(0, 0), 1);

    scene.touchBanhItem = addTapProp(root, "bread", px(150, 540), pxSize(260, 340));
    scene.touchMayNuongItem = addTapProp(root, "toaster", px(480, 500), pxSize(430, 340));
    scene.touchCheeseItem = addTapProp(root, "cheese", px(1160, 445), pxSize(280, 210));
    scene.touchEggItem = addTapProp(root, "egg", px(1165, 630), pxSize(300, 190));
    scene.touchBread_Tranform = addMarker(root, "bread hint", px(150, 590));
    // This target follows the lever in the skeleton, so the hint stays on it while the lever
    // moves. It needs breadAnimation to be set, unlike the bread's marker, which stands still.
    scene.touchMayNuong_Tranform = scene.breadAnimation->addFollower("lever");
    scene.touchCheese_Tranform = scene.touchCheeseItem->node();
    scene.touchEgg_Tranform = scene.touchEggItem->node();

    // The two clouds stand 100 pixels to either side of the toaster's middle at x 480, and the
    // steam rises between them.
    scene.Efx_MachineCloud = effects::puff(root, {.at = px(380, 350), .scale = 0.8f});
    scene.Efx_MachineCloud2 = effects::puff(root, {.at = px(580, 350), .scale = 0.8f});
    scene.Efx_MachineFog = addSteamPuff(root, px(480, 320), 2.4f);
    scene.Efx_StarDone = addStepStars(root, px(680, 540));
    scene.Efx_StarFinish = addFinishStars(root, px(680, 510));
}

} // namespace nursery
