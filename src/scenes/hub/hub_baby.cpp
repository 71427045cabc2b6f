#include "scenes/hub/hub_baby.h"

#include "hub/baby/baby_manager.h"
#include "scenes/kit/ui.h"
#include "scenes/kit/world.h"

namespace nursery {
namespace {

using Zone = BabyConfig::BABY_HOME_TOUCH_TYPE;

/// In front of every baby.
constexpr int bubbleOrder = 20;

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

void addRequestBubble(BabyManager& baby) {
    const Vec2 overHead = pxOffset(34, Config::isOneYearOld(baby.babyType) ? -440 : -488);
    Node& canvas = addWorldCanvas(baby.node(), "thought", overHead, bubbleOrder);
    const BubbleParts bubble = addThoughtBubble(canvas, "bubble " + nameOf(baby.babyType), {});
    baby.questGroup = bubble.view.node();
    baby.questGroup->scale = Vec2(1.24f);
    baby.questGroup->setActive(false);
    baby.imgQuest = bubble.icon;
    UiRect::of(bubble.icon.node()).setSize(Vec2(72)); // Leaves it room to pulse.
    baby.questBtn = makeButton(*baby.questGroup);
}

} // namespace

void makeHubBaby(Node& node, const BabyLook& look) {
    SkeletonAnimation& body = makeBaby(node, look);
    auto& baby = node.add<BabyManager>();
    baby.babyType = look.type;
    baby.babyAnimation = body;
    baby.followHand_Head = addTouchZone(baby, "head", Zone::HEAD, "head", -90, 108);
    baby.followHand_Belly = addTouchZone(baby, "belly", Zone::BELLY, "body", -38, 44);
    baby.followHand_Left = addTouchZone(baby, "hand", Zone::HAND, "L_hand", 12, 42);
    baby.followHand_Right = addTouchZone(baby, "hand", Zone::HAND, "R_hand", 12, 42);
    baby.followFoot_Left = addTouchZone(baby, "foot", Zone::FOOT, "L_ankle", 14, 46);
    baby.followFoot_Right = addTouchZone(baby, "foot", Zone::FOOT, "R_ankle", 14, 46);
    addRequestBubble(baby);
}

} // namespace nursery
