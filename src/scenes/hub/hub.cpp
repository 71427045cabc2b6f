#include "scenes/hub/hub.h"

#include "foundations/data/config_baby_order.h"
#include "hub/baby/baby_manager.h"
#include "hub/menu/menu_scene.h"
#include "scenes/hub/hub_popups.h"
#include "scenes/kit/baby.h"
#include "scenes/kit/ui.h"
#include "scenes/kit/world.h"

namespace nursery {
namespace {

using Zone = BabyConfig::BABY_HOME_TOUCH_TYPE;

/// Where a baby sits or stands, and where its bubble floats.
struct Spot {
    Config::BABY_TYPE type;
    Vec2 floor, bubble;
    int sortingOrder;
};

/// A round zone, named "<baby> <part>", that moves with a bone. Measures are the rig's pixels.
Node& addTouchZone(BabyManager& baby, const std::string& part, Zone zone, std::string_view bone, float y,
                   float radius) {
    Node& follower = baby.babyAnimation->addFollower(bone);
    Collider& collider =
        addRoundZone(follower, nameOf(baby.babyType) + " " + part, pxOffset(0, y), radius / pixelsPerUnit);
    // Hands often rest on the belly, and reach over the face and the feet.
    collider.priority = zone == Zone::BELLY ? 2 : zone == Zone::HAND ? 1 : 0;
    auto& touch = collider.node().add<BabyHomeTouchManager>();
    touch.babyHomeTouchType = zone;
    touch.babyManager = baby;
    return follower;
}

BabyManager& addHubBaby(Node& scene, Node& canvas, const Spot& spot) {
    SkeletonAnimation& body = addBaby(
        scene,
        {.type = spot.type, .at = spot.floor, .scale = 1.1f, .sortingOrder = spot.sortingOrder, .hasShadow = true});
    auto& baby = body.node().add<BabyManager>();
    baby.babyType = spot.type;
    baby.babyAnimation = body;
    baby.followHand_Head = addTouchZone(baby, "head", Zone::HEAD, "head", -90, 108);
    baby.followHand_Belly = addTouchZone(baby, "belly", Zone::BELLY, "body", -38, 44);
    baby.followHand_Left = addTouchZone(baby, "hand", Zone::HAND, "L_hand", 12, 42);
    baby.followHand_Right = addTouchZone(baby, "hand", Zone::HAND, "R_hand", 12, 42);
    baby.followFoot_Left = addTouchZone(baby, "foot", Zone::FOOT, "L_ankle", 14, 46);
    baby.followFoot_Right = addTouchZone(baby, "foot", Zone::FOOT, "R_ankle", 14, 46);

    const BubbleParts bubble = addThoughtBubble(canvas, "bubble " + nameOf(spot.type), {}, spot.bubble * pixelsPerUnit);
    baby.questGroup = bubble.view.node();
    baby.questGroup->scale = Vec2(1.3f);
    baby.questGroup->setActive(false);
    baby.imgQuest = bubble.icon;
    UiRect::of(bubble.icon.node()).setSize(Vec2(73)); // Leaves it room to pulse.
    baby.questBtn = makeButton(*baby.questGroup);
    return baby;
}

} // namespace

void buildHub(Node& scene) {
    using enum Config::BABY_TYPE;
    const Spot spots[] = {{boy_1y, px(226, 706), px(272, 262), 8},
                          {girl_3y, px(526, 682), px(552, 180), 2},
                          {boy_3y, px(812, 682), px(852, 180), 4},
                          {girl_1y, px(1110, 706), px(1150, 272), 6}};

    addCamera(scene);
    addBackground(scene, "Hub/room");
    addSkeleton(scene, "scenery", "Hub/scenery", px(0, 0), 0, "breeze");
    Node& canvas = addCanvas(scene);
    std::vector<Ref<BabyManager>> babies;
    for (const Spot& spot : spots) babies.push_back(addHubBaby(scene, canvas, spot));

    // After the babies, so that their greetings do not replace what it has them play.
    MenuScene& hub = scene.addChild("MenuScene").add<MenuScene>();
    hub.listBabys = babies;
    for (const Spot& spot : spots)
        hub.listQuestTranform.push_back(addMarker(scene, "hint place", spot.bubble + pxOffset(34, 38)));
    hub.tutTranformParent = scene;
    hub.homeBtn = addBackButton(canvas, Icon::Home);
    hub.menuBtn = addRoundButton(canvas, "menu", Icon::Menu, corner::topRight);
    hub.listViews = {viewOf(*hub.homeBtn), viewOf(*hub.menuBtn)};
    hub.configBabyOrders = &ConfigBabyOrder::load();
    hub.menuPopup = addActivityMenu(canvas, *hub.configBabyOrders);
}

} // namespace nursery
