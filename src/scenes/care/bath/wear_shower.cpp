/*
 * Builds the drying scene: a baby in a robe, four tools that share one place beside it, and the
 * hints for their use. The baby and the tools stand under the "stage" node, whose animator is
 * handed to the scene. The tools are the same component told apart by type; the towel and the
 * dryer also get an effect node, which starts inactive. The progress bar and the Next button come
 * last, on a canvas of their own.
 */
#include "care/drying/wear_shower_scene.h"
#include "engine/tween/tween.h"
#include "scenes/care/bath/bath.h"
#include "scenes/kit/activity.h"
#include "scenes/kit/baby.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/hints.h"
#include "scenes/kit/ui.h"
#include "scenes/kit/world.h"

namespace nursery {
namespace {

using WearShower::ItemTowel;

constexpr int toolLayer = 8;
enum Order { Baby = 2, OnBaby, Tool, Holder, Effect };

const Vec2 toolAt = px(1110, 466), hairAt = px(630, 195), bodyAt = px(630, 500);

/// A tool on the stool, under a stand that the animator shows and hides. The finger carries it by `grip`.
ItemTowel& addTool(Node& parent, const std::string& name, ItemTowel::Type type, Vec2 grip = Vec2(0)) {
    Node& stand = parent.addChild(name + " stand", toolAt);
    addSprite(stand, "shadow", "WearShower/shadow", pxOffset(0, 90));
    // The node sits at the grip, and the collider and the picture are moved back by the same
    // amount. For the dryer (-80, -34) + (80, 34) = 0, so the picture stays centred on the stand.
    Node& tool = stand.addChild(name, grip);
    tool.add<Collider>(Shape::box(pxSize(260, 230), -grip));
    reportContacts(tool);
    tool.layer = toolLayer;
    Node& picture = addSprite(tool, "picture", "WearShower/" + name, -grip, Tool).node();
    // The pulse runs on the picture, so the collider keeps its size. It swings between 1 and 1.06,
    // 0.6 s each way.
    tween::scale(picture, 1.06f, 0.6f).ease(Ease::InOutSine).loops(Tween::endless, Loop::Yoyo);
    auto& item = tool.add<ItemTowel>();
    item.type = type;
    return item;
}

Node& addWarmAir(Node& dryer) {
    // With worldSpace off, the puffs move with the dryer. They blow to the left, within 15 degrees
    // of 180, and travel from 2.5 × 0.45, about 1.1, to 3.2 × 0.45, about 1.4 units.
    auto& air = dryer.addChild("air", pxOffset(-10, 0))
                    .add<ParticleSystem>(ParticleSettings{.sprites = {Sprite::load("WearShower/air")},
                                                          .rate = 14,
                                                          .loop = true,
                                                          .area = pxSize(4, 60),
                                                          .worldSpace = false,
                                                          .lifetime = 0.45f,
                                                          .speed = {2.5f, 3.2f},
                                                          .direction = {165, 195},
                                                          .sizeOverLife = {0.4f, 1, 1.1f},
                                                          .alphaOverLife = {1, 1, 0}});
    air.sortingOrder = Effect;
    air.node().setActive(false);
    return air.node();
}

void addWetBaby(Node& parent, WearShower::WearShowerScene& scene) {
    // The names are set before the baby is made, since it starts on animIdleDried.
    scene.animIdleDried = "2.3.dry/idle";
    scene.animWater = "2.3.dry/towelled";
    scene.animIdleWet = "2.3.dry/snug";
    scene.animDryer = "2.3.dry/blown";
    scene.animDryIdle = "2.3.dry/tousled";
    scene.animChalk = "2.3.dry/await_powder";
    scene.animHappy = "2.3.dry/happy";
    scene.baby = addBaby(parent, {.at = px(630, 630),
                                  .scale = 1.65f,
                                  .sortingOrder = Baby,
                                  .clip = scene.animIdleDried,
                                  .isDressed = false,
                                  .hasShadow = true});
    scene.baby->setAttachment("clothes/dress", "WearShower/robe");
    for (const std::string side : {"R_", "L_"}) {
        scene.baby->setAttachment(side + "sleeve", "WearShower/robe_sleeve");
        scene.baby->setAttachment(side + "cuff", "WearShower/robe_cuff");
    }

    Node& head = scene.baby->addFollower("head");
    addSprite(head, "drips", "WearShower/drips", Vec2(0), OnBaby);
    effects::twinkles(
        head, {.at = pxOffset(0, -150), .order = Effect, .scale = 0.6f, .playOnEnable = true, .area = pxSize(210, 70)})
        .node()
        .name = "gleam";
    addSprite(scene.baby->addFollower("body"), "dusting", "WearShower/dusting", Vec2(0), OnBaby);
    scene.effHairComb = effects::sparkleBurst(parent, {.at = hairAt, .order = Effect, .scale = 1.6f});

    // The two boxes overlap: the hair's reaches down to y = 195 + 75 = 270, while the body's
    // begins at 420 - 180 = 240.
    addZone(parent, "CheckNameHair", hairAt, pxSize(300, 150));
    addZone(parent, "Baby", px(630, 420), pxSize(200, 360));
}

} // namespace

void buildWearShower(Node& root) {
    addCamera(root);
    addBackground(root, "WearShower/room");
    auto& scene = root.addChild("WearShowerScene").add<WearShower::WearShowerScene>();
    scene.layerDefault = layerMask(toolLayer);

    Node& stage = root.addChild("stage");
    addWetBaby(stage, scene);
    ItemTowel& towel = addTool(stage, "towel", ItemTowel::Towel, pxOffset(0, -20));
    towel.eff = addSprite(towel.node(), "spread", "WearShower/towel_open", pxOffset(0, 20), Holder).node();
    towel.eff->setActive(false);
    // By its nozzle, so that it blows at the place under the finger.
    ItemTowel& dryer = addTool(stage, "dryer", ItemTowel::Dryer, pxOffset(-80, -34));
    // On the stand rather than on the dryer, so it stays when the dryer is carried off. It is
    // drawn in front of the dryer, at order 5 against 4.
    addSprite(*dryer.node().parent(), "holder", "WearShower/holder", pxOffset(38, 96), Holder);
    dryer.eff = addWarmAir(dryer.node());
    addTool(stage, "comb", ItemTowel::Comb, pxOffset(-30, 50));
    addTool(stage, "powder", ItemTowel::Powder);
    // The same sprite and place as the powder tool, but directly on the stage, so it does not
    // depend on that tool's stand.
    addSprite(stage, "shaker", "WearShower/powder", toolAt, Tool);
    ParticleSystem& dust =
        effects::powder(stage, {.at = px(810, 478), .order = Effect, .scale = 1.7f, .playOnEnable = true});
    dust.node().name = "dust";
    dust.node().rotation = -70;
    scene.animItem = stage.add<Animator>("WearShower/tools");

    const Vec2 aside = pxOffset(90, 0);
    // With 90 to either side, the towel's hint crosses the body from x = 540 to 720, and the
    // comb's crosses the hair the other way.
    scene.animHand = addHintAnimator(root, "hints",
                                     {{"HandTowel", {toolAt, bodyAt - aside, bodyAt + aside}},
                                      {"HandDryer", {toolAt, hairAt + aside}},
                                      {"HandComb", {toolAt, hairAt + aside, hairAt - aside}},
                                      {"HandChalk", {toolAt}},
                                      {"HandHide", {}}});

    Node& canvas = addActivityCanvas(root, scene);
    addProgressBar(canvas);
    scene.btnNext = addNextButton(canvas);
}

} // namespace nursery
