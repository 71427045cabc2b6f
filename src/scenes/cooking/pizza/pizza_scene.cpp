/*
 * Builds the pizza kitchen from a pizza skeleton, a cutter skeleton drawn above it and a row of
 * tap props, and hands the scene component the props, the targets of their hints and the effects
 * for steam and stars.
 */
#include "cooking/pizza/eat_make_pizza_scene.h"
#include "scenes/cooking/common/cooking_kit.h"
#include "scenes/cooking/recipes.h"

namespace nursery {

void buildPizzaScene(Node& root) {
    auto& scene = root.addChild("EatMakePizzaScene").add<EatMakePizzaScene>();
    addKitchen(root, scene);
    scene.pizzaAnimation = addSkeleton(root, "pizza", "Cooking/pizza", px(0, 0), 1);
    scene.daoAnimation = addSkeleton(root, "cutter picture", "Cooking/cutter", px(0, 0), 2);

    scene.touchChiliItem = addTapProp(root, "sauce", px(95, 440), pxSize(190, 290));
    scene.touchCheeseItem = addTapProp(root, "cheese", px(275, 435), pxSize(270, 240));
    scene.touchSausageItem = addTapProp(root, "sausage", px(185, 625), pxSize(300, 190));
    scene.touchOtItem = addTapProp(root, "pepper", px(1030, 610), pxSize(280, 220));
    scene.touchMicrowaveItem = addTapProp(root, "microwave", px(667, 440), pxSize(600, 380));
    scene.touchDaoItem = addTapProp(root, "cutter", px(1230, 610), pxSize(200, 240));
    scene.touchChiliTranform = scene.touchChiliItem->node();
    scene.touchCheeseTranform = scene.touchCheeseItem->node();
    scene.touchOtTranform = scene.touchOtItem->node();
    // The microwave's zone is 600 wide around x 667 and so reaches from 367 to 967. A hint at its
    // middle would point at the pizza's side of the picture, so a marker at 877 aims at the right
    // part, still inside the zone.
    scene.touchMicroWaveTranform = addMarker(root, "microwave hint", px(877, 504));
    scene.touchDaoTranform = scene.touchDaoItem->node();

    scene.Efx_StarDone = addStepStars(root, px(620, 520));
    scene.Efx_StarFinish = addFinishStars(root, px(620, 500));
    // The two puffs differ in place and width: 4 wide above the microwave's zone, which begins at
    // y 250, and 3.2 wide over the pizza.
    scene.Efx_FogMachine = addSteamPuff(root, px(667, 244), 4);
    scene.Efx_FogPizza = addSteamPuff(root, px(620, 450), 3.2f);
}

} // namespace nursery
