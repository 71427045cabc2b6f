/*
 * Builds the bath scene as a tree of nodes and wires its parts into ShowerScene and BathCues.
 * buildShower makes the scene component first and then the baby, because the body foam, the hair
 * foam and the toys' effects hang on followers of its skeleton. The helpers fill the scene's
 * fields on the way, and several return the component or marker that the cues need. Sorting orders
 * layer the water, the suds and the arms around the baby. The hints gather in one list, which must
 * be complete before the hint animator is made from it.
 */
#include "care/bath/bath_cues.h"
#include "scenes/care/bath/bath.h"
#include "scenes/care/bath/bath_parts.h"
#include "scenes/feeding/soap/soap_zone.h"
#include "scenes/kit/activity.h"
#include "scenes/kit/baby.h"
#include "scenes/kit/ui.h"
#include "scenes/play/room/bubbles.h"

namespace nursery {
namespace bath {

Node& addBathProp(Node& root, std::string name, Vec2 position, Vec2 size) {
    Node& prop = addZone(root, std::move(name), position, size).node();
    // The scene's layerItem mask is made from this layer, so a prop on another layer would fall
    // outside it.
    prop.layer = propLayer;
    // The wobble is given the child, which leaves the prop's own node and its press area still.
    prop.add<Shower::PressWobble>(prop.addChild("picture"));
    return prop;
}

void addContactShadow(Node& root, Vec2 position) {
    addSprite(root, "shadow", "Shower/shadow", position);
}

namespace {

using namespace Shower;

/// The step after the tub is filled, and the one after the whole wash and a first toy.
constexpr int bubbleBathStep = 1, towelStep = 13;
/// Until the tub is full, so that the tap cannot be closed early.
constexpr int emptyTubStep = -1;

const Vec2 tubAt = px(667, 530), valveAt = px(404, 330);
const Vec2 shampooAt = px(112, 244), gelAt = px(244, 244), spongeAt = px(240, 426);

Node& addPictureProp(Node& root, std::string name, std::string_view sprite, Vec2 position, Vec2 size) {
    Node& prop = addBathProp(root, std::move(name), position, size);
    prop.find("picture")->add<SpriteRenderer>(Sprite::load(sprite)).sortingOrder = Props;
    return prop;
}

void addBathingBaby(Node& root, ShowerScene& scene) {
    // The names come first because the baby starts on the first idle clip, which is read from the
    // scene below.
    scene.animBabyClapWater = "2.2.bathe/1. water_discharge/2.clap_water";
    scene.animBabyWaterIdle2 = {"2.2.bathe/idle/look", "2.2.bathe/idle/paddle", "2.2.bathe/idle/sway"};
    scene.animBabyHairWater = {"2.2.bathe/rinse/begin", "2.2.bathe/rinse/loop", "2.2.bathe/rinse/end"};
    scene.animBabyLockUp = "2.2.bathe/look_up";
    scene.animBabySmile = "2.2.bathe/smile";
    scene.animBabyCottonSmile = "2.2.bathe/sponge_smile";

    scene.baby = addBaby(root, {.at = px(667, 620),
                                .scale = babyScale,
                                .sortingOrder = Baby,
                                .clip = scene.animBabyWaterIdle2[0],
                                .isDressed = false});
    // The part split off is drawn at order 8, above the front water at 6 and below the tub's front
    // at 9.
    scene.baby->splitAt("clothes/bear", Arms); // Arms and toys lie on the water.
    scene.baby->setAttachment("clothes/suit", "Shower/swimsuit");
    scene.baby->setAttachment("smudges", "smudges");
    // The two splashes lie 147 design pixels to either side of the baby at x = 667.
    scene.effClapWaterLeft = effects::splash(root, {.at = px(520, 545), .order = Spray, .scale = 1.2f});
    scene.effClapWaterRight = effects::splash(root, {.at = px(814, 545), .order = Spray, .scale = 1.2f});
}

ItemValve& addTub(Node& root) {
    addSprite(root, "tub back", "Shower/tub_back", tubAt, TubBack);
    addSprite(root, "tub front", "Shower/tub_front", tubAt, TubFront);
    addSprite(root, "spout", "Shower/spout", valveAt, Baby);
    addSprite(root, "shower head", "Shower/shower_head", px(667, 84), Baby);

    auto& valve = addPictureProp(root, "valve", "Shower/valve", valveAt, pxSize(160, 190)).add<ItemValve>();
    valve.animWater = addSkeleton(root, "water", "Shower/water", tubAt, Water, "empty");
    // Splitting the skeleton puts the baby, at order 5, between the water behind at 2 and the
    // water in front at 6.
    valve.animWater->splitAt("water_front", WaterFront);
    valve.animWaterDown = addSkeleton(root, "ripples", "Shower/ripples", px(446, 534), Water);
    valve.effDown = effects::waterStream(root, {.at = px(446, 424), .order = Stream, .scale = 0.6f});
    valve.effDown->settings.size = {2, 2.2f};
    valve.effUp = effects::drops(root, {.at = px(667, 102), .order = Spray, .area = pxSize(130, 4)});
    valve.effUp->settings.rate = 70;
    valve.effUp->settings.lifetime = {0.8f, 0.95f};
    // Angles run counterclockwise from the right, so 270 is straight down and this range fans 48
    // degrees to either side of it.
    valve.effUp->settings.direction = {222, 318};
    return valve;
}

template <class Bottle>
Bottle& addBottle(Node& root, const std::string& name, Vec2 position, Vec2 pourAt) {
    addContactShadow(root, position + pxOffset(0, 80));
    Node& prop = addBathProp(root, name, position, pxSize(130, 190));
    auto& bottle = prop.add<Bottle>();
    bottle.anim = addSkeleton(*prop.find("picture"), "bottle", "Shower/bottle", Vec2(0), Props + 1, {}, name);
    bottle.animGel = "pour";
    // The target is a child of the root, so it does not move with the bottle.
    bottle.posTarget = addMarker(root, name + " target", pourAt);
    return bottle;
}

ShowerScene::Zones addZones(Node& parent, std::initializer_list<Vec2> pixels, float size) {
    ShowerScene::Zones zones;
    // The offsets are taken from the parent. The scale shrinks a zone with its radius: 0.3 at size
    // 0.62 comes to 0.186 before the parents' scales.
    for (const Vec2 at : pixels) {
        zones.emplace_back(addSoapZone(parent, pxOffset(at.x, at.y), {.radius = 0.3f, .order = Foam + 2}));
        zones.back()->node().scale = Vec2(size);
    }
    return zones;
}

std::vector<Sprite> squirts(const std::string& path) {
    // An empty sprite takes index 0, so an index matches the number in the file name: for the
    // hair, 2 is "Shower/gel_hair2".
    return {{}, Sprite::load(path + "1"), Sprite::load(path + "2"), Sprite::load(path + "3")};
}

/// Gives the middle of the hair.
Node& addHairFoam(Node& root, ShowerScene& scene) {
    // The foam hangs on a follower of the head, so it keeps to the hair as the baby moves.
    Node& head = scene.baby->addFollower("head");
    scene.gelHairRender = addSprite(head, "shampoo on hair", "", Vec2(0), Foam + 1);
    scene.iconGelHair = squirts("Shower/gel_hair");
    scene.parentHairDirty = head.addChild("hair foam");

    SpriteRenderer& cap = addSprite(*scene.parentHairDirty, "cap", "Shower/Hair/1", Vec2(0), Foam);
    scene.listShowerHairObj = {cap.node()};
    // The zones are children of the cap, so deactivating the cap's node takes them with it.
    scene.list_handDirtyCheck =
        addZones(cap.node().addChild("zones"),
                 {{-76, -126}, {-52, -160}, {-24, -136}, {0, -170}, {26, -136}, {52, -160}, {76, -126}}, 0.62f);

    scene.rinseFoam = scene.parentHairDirty->addChild("rinse").add<RinseFoam>();
    for (const char* clump : {"ear_left", "ear_right", "crown_left", "crown_right", "crown", "side_left", "side_right",
                              "cheek_left", "cheek_right", "fringe"})
        addRinseClump(*scene.rinseFoam, Sprite::load(std::string("Shower/Hair/1/") + clump), Foam);
    for (int i = 0; i < 14; ++i)
        scene.rinseFoam->drips.emplace_back(
            addSprite(scene.rinseFoam->node(), "drip", "Shower/Hair/drip", Vec2(0), Foam));

    // The surface is given the bounds of the cap's sprite, so the cap has to be made by now. The
    // paint is drawn one order above it.
    auto& surface = scene.parentHairDirty->addChild("painted foam").add<PaintSurface>(cap.sprite.bounds);
    surface.sortingOrder = Foam + 1;
    surface.brushRadius = 0.45f;
    scene.paintManager = scene.node().add<PaintManager>(surface);
    scene.efxHair = effects::twinkles(
        *scene.parentHairDirty, {.at = pxOffset(0, -160), .order = Spray, .scale = 0.7f, .area = pxSize(220, 120)});

    scene.boxHair = reportContacts(addRoundZone(root, "rubbing finger", Vec2(0), 0.32f, "Hand").node());
    // Starts inactive, so it touches no zone until it is switched on.
    scene.boxHair->setActive(false);
    // 148 lies midway between the highest and the lowest of the cap's zones, at 170 and 126.
    return addMarker(head, "hair", pxOffset(0, -148));
}

void addBodyFoam(Node& root, ShowerScene& scene) {
    Node& body = scene.baby->addFollower("body");
    scene.gelBodyRender = addSprite(body, "gel on body", "", Vec2(0), Gel);
    scene.iconGelBody = squirts("Shower/gel_body");
    scene.parentBodyDirty = body.addChild("body foam");
    scene.list_bodyCheck = addZones(
        *scene.parentBodyDirty, {{-72, -52}, {-44, -66}, {-20, -44}, {0, -66}, {22, -44}, {44, -66}, {72, -52}}, 0.66f);

    addContactShadow(root, spongeAt + pxOffset(0, 43));
    Node& sponge = reportContacts(addPictureProp(root, "sponge", "Shower/sponge", spongeAt, pxSize(150, 140)));
    sponge.add<ItemCotton>();
    // A child of the sponge, so it travels with it; its circle is separate from the 150 by 140
    // press area.
    addRoundZone(sponge, "lather", Vec2(0), 0.3f, "BongTam");
    scene.cottonItem = sponge;
}

ParticleSystem& addBathBubbles(Node& root) {
    ParticleSystem& bubbles = addPoppingBubbles(root, {.at = px(667, 530), .order = Stream, .area = pxSize(620, 30)});
    bubbles.settings.rate = 1.6f;
    return bubbles;
}

} // namespace
} // namespace bath

void buildShower(Node& root) {
    using namespace bath;
    addCamera(root);
    addBackground(root, "Shower/room");
    auto& scene = root.addChild("ShowerScene").add<ShowerScene>();
    scene.layerItem = layerMask(propLayer);
    scene.step = emptyTubStep;
    addBathingBaby(root, scene);
    addBodyFoam(root, scene);

    auto& cues = scene.node().add<BathCues>();
    cues.towel = addPictureProp(root, "towel", "Shower/towel", px(88, 508), pxSize(140, 170)).add<ItemTowel>();
    cues.towel->step = towelStep;
    cues.hair = addHairFoam(root, scene);
    cues.valve = addTub(root);
    cues.shampoo = addBottle<ItemSampo>(root, "shampoo", shampooAt, px(790, 82));
    cues.gel = addBottle<ItemGel>(root, "gel", gelAt, px(960, 405));
    cues.gel->step = bubbleBathStep;
    cues.gel->posTarget2 = addMarker(root, "body target", px(830, 402));
    cues.gel->effBubble = addBathBubbles(root);
    cues.suds = addSkeleton(root, "suds", "Shower/suds", tubAt, Suds);
    // The part split off goes in front of the baby, while the rest of the suds stays behind it.
    cues.suds->splitAt("heap_L", SudsFront);
    cues.glow = addSkeleton(root, "glow", "Shower/glow", Vec2(0), Spray, "pulse").node();
    cues.animTickled = "2.2.bathe/tickled";

    // addToys appends ten more, so the animator gets sixteen states. "Hide" has no points to
    // visit.
    std::vector<HintState> hints{
        {"OpenWater", {valveAt}},
        {"Gel", {gelAt}},
        {"Sampo", {shampooAt}},
        {"Hair", {px(560, 250), px(667, 210), px(775, 250), px(667, 235)}},
        {"Cotton", {spongeAt, px(590, 510), px(750, 510)}},
        {"Hide", {}},
    };
    addToys(root, scene, hints);
    scene.animHand = addHintAnimator(root, "hints", hints);

    Node& canvas = addActivityCanvas(root, scene);
    // Between the shower head and the Next button.
    Node& bar = addProgressBar(canvas).view->node();
    bar.position.x += 296;
    bar.scale = Vec2(0.82f);
    scene.btnNext = addNextButton(canvas);
}

} // namespace nursery
