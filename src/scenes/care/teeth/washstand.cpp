/*
 * Builds the scene in which the baby's teeth are brushed and rinsed and its face is wiped. Tools
 * and dirt meet by number: a tool's idCollision names the spot it works on, and the dirt on the
 * baby's face carries the same number as its id. The step manager holds the brush, the cup and the
 * towel in the order in which addStep is called. The builders pass their parts on through the
 * scene's fields, so the step manager must exist before the first step, and the brush before the
 * cup that refers to it.
 */
#include "scenes/care/teeth/washstand.h"

#include "care/teeth/brush_teeth_scene.h"
#include "care/teeth/tools.h"
#include "scenes/kit/activity.h"
#include "scenes/kit/baby.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/hints.h"
#include "scenes/kit/sound_cues.h"
#include "scenes/kit/ui.h"
#include "scenes/kit/world.h"

namespace nursery {
namespace {

using namespace Teeth;

constexpr const char* soundTable = "BrushTeeth";
// makeTool puts each tool on this layer and the scene's layerDefault is the mask for it, so change
// it only here.
constexpr int toolLayer = 8;
// The brush and the cup work on the teeth, the towel on the face. 0 is no spot at all, which is
// what the tube gets.
constexpr int teethSpot = 1, faceSpot = 2;
/// The baby is this close so that its teeth can be seen, and no closer, to stay under the progress bar.
constexpr float babyScale = 2.2f;

/// Back to front. The brush is raised to 4 once it has its paste.
enum Order { Baby, Dirt, Washstand, Brush, Beaker = 5, Foam, Tools };

const Vec2 mouthAt = px(667, 471), brushAt = px(280, 433), laidOutAt = px(290, 380), tubeAt = px(120, 696),
           cupAt = px(1026, 634), towelAt = px(1222, 642);

template <class Tool>
Tool& makeTool(Node& node, int id, int spot) {
    node.layer = toolLayer;
    Tool& tool = reportContacts(node).add<Tool>();
    tool.id = id;
    tool.idCollision = spot;
    return tool;
}

// Each call appends a step with a single item, so the order of the calls is the order of play. The
// tool's id must be set already, because it is copied here.
void addStep(BrushTeethScene& scene, const ItemBrushBase& tool) {
    StepItem& item = tool.node().add<StepItem>();
    item.idItem = tool.id;
    item.isScale = true;
    item.scale = Vec2(1.15f);
    scene.stepManager->steps.push_back({item});
}

// Hangs on the root and not on the mouth's bone, so it stays put when the face moves. The bubbles
// swell up, keep their size for most of their life and shrink away at the end.
ParticleSystem& addFoam(Node& root) {
    auto& foam = root.addChild("foam", mouthAt + pxOffset(0, 24))
                     .add<ParticleSystem>(ParticleSettings{
                         .sprites = {Sprite::load("BrushTeeth/foam"), Sprite::load("BrushTeeth/foam_bubble")},
                         .loop = true,
                         .area = pxSize(150, 60),
                         .lifetime = {0.8f, 1.3f},
                         .speed = {0.02f, 0.2f},
                         .size = {0.45f, 0.9f},
                         .sizeOverLife = {0.2f, 1, 1, 1, 1, 0},
                         .rotation = {-40, 40}});
    foam.sortingOrder = Foam;
    return foam;
}

/// Dirt that moves with a bone of the face. Its area is in the baby's own measures.
ItemDirty& addDirt(SkeletonAnimation& baby, std::string name, int id, std::string_view bone, const std::string& sprite,
                   Shape area) {
    // The sprite starts without a picture. Both ages' pictures are loaded into their own fields:
    // "BrushTeeth/plaque" gives "BrushTeeth/plaque_1y" and "BrushTeeth/plaque_3y".
    ItemDirty& spot = addSprite(baby.addFollower(bone), std::move(name), "", Vec2(0), Dirt).node().add<ItemDirty>();
    spot.id = id;
    spot.render = spot.node().require<SpriteRenderer>();
    spot.icon1y = Sprite::load(sprite + "_1y");
    spot.icon3y = Sprite::load(sprite + "_3y");
    spot.node().add<Collider>(std::move(area));
    return spot;
}

void addBabyAtSink(Node& root, BrushTeethScene& scene) {
    // The clip names come first because addBaby below starts the baby on animIdleTeeth.
    scene.animIdle = "teeth/idle";
    scene.animIdleTeeth = "teeth/show";
    scene.animTeethWater1 = "teeth/want_cup";
    scene.animTeethWater2 = "teeth/rinse";
    scene.animWashFace = "teeth/wash_face";
    scene.animHappy = "teeth/happy";
    SkeletonAnimation& baby = addBaby(root, {.at = px(667, 882), .scale = babyScale, .clip = scene.animIdleTeeth});
    scene.baby = baby;

    // At the baby's scale of 2.2 this area of 116 by 64 covers about 255 by 141 design pixels.
    addDirt(baby, "teeth", teethSpot, "mouth", "BrushTeeth/plaque", Shape::box(pxSize(116, 64))).eff = addFoam(root);
    ParticleSystem& bubbles =
        effects::soapBubbles(root, {.at = mouthAt, .playOnEnable = true, .area = pxSize(380, 60)});
    bubbles.settings.lifetime = {1, 1.8f};
    bubbles.settings.size = {0.3f, 0.6f};
    bubbles.settings.maxParticles = 12;
    addDirt(baby, "face", faceSpot, "face", "BrushTeeth/smears", Shape::box(pxSize(176, 96), pxOffset(0, -46))).eff =
        bubbles;

    // The scene keeps the node and not the particle system. With playOnEnable, switching that node
    // on is enough to start the twinkles.
    scene.effectTeeth =
        effects::twinkles(root, {.at = mouthAt, .scale = 0.9f, .playOnEnable = true, .area = pxSize(260, 130)}).node();
    ParticleSystem& water = effects::drops(root, {.at = mouthAt + pxOffset(0, 56), .area = pxSize(16, 4)});
    // One short gush instead of a stream: 0.55 seconds at 70 a second makes about 38 drops, each
    // gone in under half a second.
    water.settings.loop = false;
    water.settings.duration = 0.55f;
    water.settings.rate = 70;
    water.settings.lifetime = {0.38f, 0.44f};
    scene.effectWaterTeeth = water;
}

ItemBrush& addBrushAndTube(Node& root, BrushTeethScene& scene) {
    Node& holder = root.addChild("holder");
    SpriteRenderer& picture = addSprite(holder, "brush", "", brushAt, Brush);
    Node& node = picture.node();
    // The turn applies to the children too, so the offsets of the hit area, the lather and the
    // paste are measured along the turned brush.
    node.rotation = 90;
    node.add<Collider>(Shape::box(pxSize(330, 130), pxOffset(-90, 12)));
    auto& brush = makeTool<ItemBrush>(node, ToolId::brush, teethSpot);
    auto& skin = node.add<ItemBrushSkin>();
    skin.rendererBrush = picture;
    brush.itemBrushSkin = skin;
    // Lather and paste share order 5, which keeps them over the brush both at 3 and at 4.
    addSprite(node, "lather", "BrushTeeth/lather", pxOffset(16, -26), Beaker).node().setActive(false);
    brush.animBrush2 = addSkeleton(node, "paste", "BrushTeeth/paste", pxOffset(-20, -26), Beaker);
    addSprite(root, "beaker", "BrushTeeth/beaker", px(300, 698), Beaker);

    // The animator sits on the holder while the skin is on the brush below it, so the clip's
    // events are passed to the skin by hand.
    Animator& animator = holder.add<Animator>("BrushTeeth/holder");
    animator.on("OnEventChangeIcon1", {&skin, &ItemBrushSkin::OnEventChangeIcon1});
    animator.on("OnEventChangeIcon2", {&skin, &ItemBrushSkin::OnEventChangeIcon2});
    soundEvents(animator, soundTable);
    scene.animBrush = animator;

    SkeletonAnimation& tube = addSkeleton(root, "toothpaste", "BrushTeeth/tube", tubeAt, Tools);
    tube.node().add<Collider>(Shape::box(pxSize(150, 225), pxOffset(0, -100)));
    // It never leaves its place, and so never meets a spot.
    makeTool<ItemBottle>(tube.node(), ToolId::tube, 0).eff = tube.node().addChild("water");
    soundEvents(tube, soundTable);
    // Mind the like names: the brush's animBrush is the tube's skeleton, its animBrush2 is the
    // paste, and the scene's animBrush is the holder's animator.
    brush.animBrush = tube;
    return brush;
}

ItemTowel& addTowel(Node& root) {
    Node& node = root.addChild("towel", towelAt);
    // The area belongs to the parent, so it stays the same whichever of the two pictures shows.
    node.add<Collider>(Shape::box(pxSize(190, 150)));
    auto& towel = makeTool<ItemTowel>(node, ToolId::towel, faceSpot);
    towel.towel = addSprite(node, "folded", "BrushTeeth/towel_folded", Vec2(0), Tools).node();
    towel.render = addSprite(node, "in hand", "BrushTeeth/towel", Vec2(0), Tools);
    towel.render->node().setActive(false);
    return towel;
}

Animator& addHints(Node& root) {
    // One point makes a hint that taps, several make one that travels through them in turn. The
    // brushing hint sets out from laidOutAt, not from the beaker where the brush stands at first.
    Animator& hints =
        addHintAnimator(root, "hints",
                        {{"HandToothpasteClickFirst", {brushAt + pxOffset(20, 40)}},
                         {"HandToothpasteClick", {tubeAt + pxOffset(0, -110)}},
                         {"HandToothpasteMove", {laidOutAt, mouthAt + pxOffset(70, 0), mouthAt - pxOffset(70, 0)}},
                         {"CupMove", {cupAt, mouthAt}},
                         {"HandFace", {towelAt, mouthAt - pxOffset(150, 0), mouthAt + pxOffset(150, 0)}}});
    hints.node().setActive(false);
    return hints;
}

} // namespace

void buildWashstand(Node& root) {
    addCamera(root);
    addBackground(root, "BrushTeeth/room");
    addSprite(root, "washstand", "BrushTeeth/washstand", Vec2(0), Washstand);
    auto& scene = root.addChild("BrushTeethScene").add<BrushTeethScene>();
    scene.layerDefault = layerMask(toolLayer);
    // addStep writes through this field, so it has to be filled before the steps below.
    scene.stepManager = scene.node().add<StepManager>();
    addBabyAtSink(root, scene);

    ItemBrush& brush = addBrushAndTube(root, scene);
    auto& cup = makeTool<ItemCup>(addProp(root, "cup", "BrushTeeth/cup", cupAt, Tools), ToolId::cup, teethSpot);
    cup.itemBrush = brush;
    scene.itemCup = cup.node();
    addStep(scene, brush);
    addStep(scene, cup);
    addStep(scene, addTowel(root));
    // Baby - 1 is -1, which puts the stars behind the baby.
    ParticleSystem& stars =
        effects::stars(root, {.at = px(667, 360), .order = Baby - 1, .scale = 1.7f, .area = pxSize(640, 200)});
    scene.stepManager->onNextStep = {&stars, &ParticleSystem::restart};
    scene.animHand = addHints(root);

    Node& canvas = addActivityCanvas(root, scene);
    // Small and high, to clear a hat.
    Node& bar = addProgressBar(canvas).view->node();
    // Canvas positions grow upwards, the other way round from pxOffset, so adding 22 raises the
    // bar.
    bar.position.y += 22;
    bar.scale = Vec2(0.8f);
    scene.btnNext = addNextButton(canvas);
}

} // namespace nursery
