/*
 * Builds the hamburger kitchen around one skeleton for the food, lays a pressable prop over the
 * place of each ingredient, and hands the scene component references to those props, to their
 * nodes and to two star effects.
 */
#include "cooking/hamburger/eat_make_hamberger_scene.h"
#include "scenes/cooking/common/cooking_kit.h"
#include "scenes/cooking/recipes.h"

namespace nursery {

void buildHamburgerScene(Node& root) {
    auto& scene = root.addChild("EatMakeHambergerScene").add<EatMakeHambergerScene>();
    addKitchen(root, scene);
    scene.hambergerAnimation = addSkeleton(root, "burger", "Cooking/hamburger", px(0, 0), 1);

    scene.touchBanhItem = addTapProp(root, "bun", px(667, 530), pxSize(460, 300));
    scene.touchRauItem = addTapProp(root, "lettuce", px(205, 425), pxSize(310, 240));
    scene.touchCheeseItem = addTapProp(root, "cheese", px(185, 615), pxSize(310, 210));
    scene.touchCachuaItem = addTapProp(root, "tomato", px(1180, 440), pxSize(310, 240));
    scene.touchMeatItem = addTapProp(root, "meat", px(1125, 630), pxSize(330, 190));
    // These targets are the props' own nodes and not separate markers, so the props must be
    // assigned first, and a prop that moves takes its target with it.
    scene.touchBanhTranform = scene.touchBanhItem->node();
    scene.touchRauTranform = scene.touchRauItem->node();
    scene.touchCheeseTranform = scene.touchCheeseItem->node();
    scene.touchCachuaTranform = scene.touchCachuaItem->node();
    scene.touchMeatTranform = scene.touchMeatItem->node();

    scene.Efx_StarDone = addStepStars(root, px(667, 520));
    scene.Efx_StarFinish = addFinishStars(root, px(667, 440));
}

} // namespace nursery
