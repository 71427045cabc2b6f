#include "scenes/hub/hub.h"

#include "foundations/data/config_baby_order.h"
#include "hub/baby/baby_manager.h"
#include "hub/menu/menu_scene.h"
#include "scenes/hub/hub_baby.h"
#include "scenes/hub/hub_popups.h"
#include "scenes/kit/ui.h"
#include "scenes/kit/world.h"

namespace nursery {
namespace {

BabyManager& addHubBaby(Node& scene, Config::BABY_TYPE type, Vec2 floor, int sortingOrder) {
    const BabyLook look{.type = type, .at = floor, .scale = 1.1f, .sortingOrder = sortingOrder, .hasShadow = true};
    return scene.buildChild("Baby", [&](Node& node) { makeHubBaby(node, look); }).require<BabyManager>();
}

} // namespace

void buildHub(Node& scene) {
    using enum Config::BABY_TYPE;

    addCamera(scene);
    addBackground(scene, "Hub/room");
    addSkeleton(scene, "scenery", "Hub/scenery", px(0, 0), 0, "breeze");
    Node& canvas = addCanvas(scene);
    const std::vector<Ref<BabyManager>> babies{
        addHubBaby(scene, boy_1y, px(204, 710), 8), addHubBaby(scene, girl_3y, px(502, 682), 2),
        addHubBaby(scene, boy_3y, px(806, 682), 4), addHubBaby(scene, girl_1y, px(1136, 710), 6)};

    // After the babies, so that their greetings do not replace what it has them play.
    MenuScene& hub = scene.addChild("MenuScene").add<MenuScene>();
    hub.listBabys = babies;
    // A little off the middle, so that the hand leaves the picture in sight and still lifts within the bubble.
    for (const auto& baby : babies)
        hub.listQuestTranform.push_back(addBox(*baby->questGroup->parent(), "hint place", {16, -18}));
    hub.tutTranformParent = scene;
    hub.homeBtn = addBackButton(canvas, Icon::Home);
    hub.menuBtn = addRoundButton(canvas, "menu", Icon::Menu, corner::topRight);
    hub.listViews = {viewOf(*hub.homeBtn), viewOf(*hub.menuBtn)};
    hub.configBabyOrders = &ConfigBabyOrder::load();
    hub.menuPopup = addActivityMenu(canvas, *hub.configBabyOrders);
}

} // namespace nursery
