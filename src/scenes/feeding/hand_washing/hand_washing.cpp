/*
 * Builds the hand washing scene: a tap, a pair of hands, a soap and a towel, with the controller's
 * fields filled in as the parts are made. Soap zones and drying targets hang from followers of the
 * hand skeleton, so they move with the hands. One table of places serves both hands, mirrored for
 * the left. The tap's water effects and the finish button start inactive.
 */
#include "scenes/feeding/hand_washing/hand_washing.h"

#include "feeding/hand_washing/hand_washing_scene.h"
#include "foundations/config/config.h"
#include "scenes/feeding/soap/soap_zone.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/ui.h"
#include "scenes/kit/world.h"

namespace nursery {
namespace {

// Places on the right hand, in design pixels from its wrist.
// clang-format off
const Vec2 soapPlaces[] = {
    {-94, -200}, {-80, -172},                               // little finger
    {-39, -244}, {-34, -216}, {-30, -190},                  // ring finger
    {29, -256}, {27, -226}, {25, -198},                     // middle finger
    {91, -228}, {82, -202}, {74, -176},                     // forefinger
    {142, -110}, {120, -96}, {98, -78},                     // thumb
    {-70, -150}, {-32, -162}, {6, -168}, {46, -158},        // palm
    {-74, -114}, {-38, -124}, {0, -130}, {36, -122}, {72, -132},
    {-70, -76}, {-34, -86}, {2, -92}, {38, -82}, {72, -92},
    {-50, -42}, {-14, -50}, {24, -46}, {60, -52},
    {-32, -10}, {2, -14}, {36, -14}};
// clang-format on
static_assert(2 * std::size(soapPlaces) == Eat_HandWashingScene::soapZones);

/// Small and far apart, so that rubbing anywhere on the hand keeps passing in and out of them.
const Vec2 dryingPlaces[] = {{-75, -205}, {60, -230}, {0, -125}, {125, -105}, {-70, -50}, {45, -25}};

/// What travels with one hand; `side` is 1 for the right and -1 for the left. Gives its drying target.
Eat_HandWashing_ItemHandBlanket& fitHand(Eat_HandWashingScene& scene, float side) {
    const bool isRight = side > 0;
    // Mirrors x for the left hand: the place {-94, -200} becomes {94, -200} there, so it still
    // falls on the little finger.
    const auto onHand = [side](Vec2 place) { return pxOffset(place.x * side, place.y); };
    Node& hand = scene.handAnimation->addFollower(isRight ? "R_hand" : "L_hand");
    // Both hands together must fill the controller's fixed number of zones: 35 places give 70. The
    // left hand's zones come first in the list, because `addHands` fits that hand first.
    for (const Vec2 place : soapPlaces) {
        auto& zone = addSoapZone(hand, onHand(place), {.radius = 0.44f});
        // Shrinks the foam and the area that notices the soap together: a radius of 0.44 becomes
        // 0.44 * 0.8 = 0.352.
        zone.node().scale = Vec2(0.8f);
        zone.node().tag = "Hand";
        scene.list_handDirtyCheck.emplace_back(zone);
    }
    scene.listFinishedEfxs.emplace_back(effects::twinkles(hand, {.at = onHand({10, -150}), .area = {2.6f, 2.8f}}));

    Node& target = hand.addChild(isRight ? "right hand" : "left hand");
    // The six circles sit on one node, so a single component stands for the whole hand.
    for (const Vec2 place : dryingPlaces) target.add<Collider>(Shape::circle(0.2f, onHand(place)));
    auto& blanket = target.add<Eat_HandWashing_ItemHandBlanket>();
    blanket.isRight = isRight;
    return blanket;
}

void addHands(Node& root, Eat_HandWashingScene& scene) {
    Node& hands = root.addChild("hands");
    scene.handObject = hands;
    // Has to be in place before `fitHand`, which asks this skeleton for its followers.
    // `Config::currBabyType` is read here, so it must be chosen before the scene is built.
    scene.handAnimation =
        addSkeleton(hands, "skeleton", "HandWashing/hands", px(667, 675), 5, "away", nameOf(Config::currBabyType));
    scene.handAnimation->node().scale = Vec2(1.1f);
    scene.handBlanket_Left = fitHand(scene, -1);
    scene.handBlanket_Right = fitHand(scene, 1);
    scene.listFinishedEfxs.emplace_back(effects::stars(hands, {.at = px(667, 470), .scale = 1.4f}));
    scene.tutHandTargetTranform = addMarker(hands, "hint goal", px(510, 570));
}

/// A tool that is picked up by a generous area, and washes with a round one of `reach` world units.
template <class Tool>
Tool& addTool(Node& root, const std::string& name, Vec2 position, Vec2 size, std::string tag, float reach) {
    // The tag goes to the inner circle and not to this node, so the larger pick-up area doesn't
    // pass for soap or towel. The name also picks the picture, and `Tool` must have an `iconWiper`
    // field.
    Node& node = reportContacts(addZone(root, name, position, size).node());
    addRoundZone(node, "contact", Vec2(0), reach, std::move(tag));
    Tool& tool = node.add<Tool>();
    tool.iconWiper = addSprite(node, "picture", "HandWashing/" + name, Vec2(0), 3);
    return tool;
}

void addTap(Node& root, Eat_HandWashingScene& scene) {
    Node& node = addSprite(root, "tap", "HandWashing/tap", px(790, 205), 2).node();
    node.add<Collider>(Shape::box(pxSize(300, 290), pxOffset(-40, 20)));
    auto& tap = node.add<Eat_HandWashing_PushWater>();
    tap.iconPushWater = addSprite(node, "handle", "HandWashing/handle", {0, Eat_HandWashing_PushWater::handleUp}, 1);
    scene.pushWater = tap;
    addSprite(node, "nozzle", "HandWashing/nozzle", Vec2(0), 9); // In front of where the water begins.

    // At order 8 the water covers the hands at 5 and their foam at 6.
    auto& spray = effects::splash(root, {.at = px(667, 520), .order = 8, .playOnEnable = true, .area = {1, 0.3f}});
    // The preset's bursts give way to a steady, looping rate of 36, so the spray keeps going for
    // as long as it is active.
    spray.settings.bursts.clear();
    spray.settings.rate = 36;
    spray.settings.loop = true;
    auto& jet = effects::waterStream(root, {.at = px(667, 312), .order = 8, .scale = 1.2f, .playOnEnable = true});
    jet.settings.size = {2, 2.3f};
    scene.listPushWaterEfxs = {jet, spray, effects::soapBubbles(root, {.at = px(667, 540), .playOnEnable = true})};
    // With `playOnEnable` set, activating these nodes is enough to start the water.
    for (const auto& effect : scene.listPushWaterEfxs) effect->node().setActive(false);
}

} // namespace

void buildHandWashing(Node& root) {
    addCamera(root);
    addBackground(root, "HandWashing/room");
    auto& scene = root.addChild("Eat_HandWashingScene").add<Eat_HandWashingScene>();
    scene.tutTranformParent = root.addChild("hints");

    addTap(root, scene);
    addHands(root, scene);
    scene.banhXaPhong =
        addTool<Eat_HandWahsing_BanhXaPhong>(root, "soap", px(150, 470), pxSize(220, 180), "Soap", 0.7f);
    scene.khanlauTay =
        addTool<Eat_HandWashing_ItemWiper>(root, "towel", px(1190, 400), pxSize(220, 280), "Wiper", 0.35f);

    Node& canvas = addCanvas(root);
    scene.backBtn = addBackButton(canvas);
    scene.listViews = {viewOf(*scene.backBtn)};
    scene.progressBar = addProgressBar(canvas);
    scene.finishedBtn = addFinishButton(canvas);
    scene.finishedBtn->node().setActive(false);
}

} // namespace nursery
