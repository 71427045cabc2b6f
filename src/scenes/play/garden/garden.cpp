/*
 * Lays out the nodes of the garden scene and writes references to them into one PlayOutSiteScene,
 * to which several components here point back. buildGarden creates that component first, since the
 * helpers take it as a parameter. The flag isFragmentFinished divides the idle hint in two: before
 * it is set the hand leads a piece from the tray to its spot, afterwards it leads the baby to an
 * attraction. The hint reads the scene anew on each call, so later changes show up in it.
 */
#include "scenes/play/garden/garden.h"

#include "engine/base/dice.h"
#include "play/garden/looks.h"
#include "play/shared/idle_hint.h"
#include "scenes/kit/activity.h"
#include "scenes/kit/baby.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/hints.h"
#include "scenes/kit/world.h"
#include "scenes/play/garden/attractions.h"

namespace nursery {
namespace {

using namespace garden;

void addScenery(Node& root, PlayOutSiteScene& scene) {
    addBackground(root, "Garden/garden");
    addSkeleton(root, "sky", "Garden/sky", Vec2(0), {sorting::background, 1}, "idle");
    scene.rainBow = root.addChild("rainbow", px(667, 206)).add<ClippedSprite>(Sprite::load("Garden/rainbow"));
    setDepth(*scene.rainBow, {sorting::background, 2});
    scene.efxFragmentFinished = effects::fireworks(root, {.at = px(667, 230), .scale = 1.15f});
}

/// The tall attractions stand in the back row.
void addPlaces(Node& root, PlayOutSiteScene& scene) {
    scene.configOutSiteFragments = attractionRecords();
    // The index counts here, not the name: index 2 is the marker "place 4" on the right and index
    // 3 is "place 3" on the left. The turns in addGuests follow these indices, so a new order must
    // be carried over there.
    scene.listPos_ItemOutSites = {addMarker(root, "place 1", px(350, 392)), addMarker(root, "place 2", px(990, 392)),
                                  addMarker(root, "place 4", px(1088, 716)), addMarker(root, "place 3", px(246, 716))};
    // Each of the eight attraction ids stands in exactly one of the four lists, two to a place.
    scene.listItemOutSiteID_pos1 = {slide, ballHouse};
    scene.listItemOutSiteID_pos2 = {swing, climbingBars};
    scene.listItemOutSiteID_pos3 = {seeSaw, car};
    scene.listItemOutSiteID_pos4 = {boat, roundabout};
}

/// Animals keep the places that are built later.
void addGuests(Node& root, PlayOutSiteScene& scene) {
    const auto addGuest = [&](const std::string& animal, int turn, Vec2 at) {
        auto& rig = addSkeleton(root, animal, "Garden/" + animal, at, {sorting::background, 3}, "idle");
        auto& guest = rig.node().add<GardenGuest>();
        guest.scene = scene;
        guest.turn = turn;
    };
    // The turn is the zero-based index in listPos_ItemOutSites of the place beside the animal: the
    // ducks with turn 2 stand at x 1160, near the marker at x 1088. Index 0 has no guest.
    addGuest("cat", 1, px(990, 400));
    addGuest("ducks", 2, px(1160, 704));
    addGuest("rabbit", 3, px(170, 706));
}

void buildPiece(Node& node) {
    // The slots in addTray are 262 px apart, so unscaled boxes 220 px wide leave 42 px between
    // neighbours.
    reportContacts(node).add<Collider>(Shape::box(pxSize(220, 180)));
    node.add<ItemOutSite_Fragment>().iconFragment = addSprite(node, "icon", {}, Vec2(0), {sorting::drag, 1});
}

PlayOutSiteFragmentGroup& addTray(Node& root, PlayOutSiteScene& scene) {
    auto& place = addMarker(root, "tray place", px(667, 630)).add<TrayPlace>();
    place.scene = scene;
    place.xByAttraction = {0, 0, -0.84f, 0.84f};
    Node& node = addSprite(place.node(), "tray", "Garden/tray", Vec2(0), sorting::drag).node();
    auto& tray = node.add<PlayOutSiteFragmentGroup>();
    tray.itemOutSiteFragmentPrefab = Prefab("piece", buildPiece);
    tray.fragmentTranform = node;
    tray.listLocalPos = {pxOffset(-131, 0), pxOffset(131, 0)};
    return tray;
}

void addOnlooker(Node& root, PlayOutSiteScene& scene) {
    auto& baby = addBaby(addMarker(root, "behind the tray", px(667, 476)), {.scale = 0.78f, .sortingOrder = 20});
    baby.node().name = "onlooker";
    baby.node().add<Onlooker>().scene = scene;
}

void addBabyOnBlanket(Node& root, PlayOutSiteScene& scene) {
    const bool sits = Config::isOneYearOld();
    const std::string clip = sits ? "8.outdoor/sit" : "8.outdoor/stand";
    scene.baby = addBaby(addMarker(root, "blanket", px(667, 592)), {.scale = 0.9f, .sortingOrder = 20, .clip = clip});
    Node& node = scene.baby->node();
    // Must stay the layer that buildGarden puts into the mask scene.layerItem.
    node.layer = itemLayer;
    // Both boxes end 140 px below the node: -20 + 160 when sitting, -44 + 184 when standing. Only
    // the top edge moves with the pose, so a new height needs a new offset.
    node.add<Collider>(Shape::box(pxSize(250, sits ? 320 : 368), pxOffset(0, sits ? -20 : -44)));
    auto& look = node.add<CarriedLook>();
    look.scene = scene;
    look.shadow = addSprite(node, "shadow", "baby/shadow", pxOffset(0, 130), 19).node();
    look.restingClip = clip;
    look.carriedClip = "8.outdoor/carried";
}

/// From the highlighted piece to its spot; in free play, from the baby to an attraction.
std::optional<IdleHint::Move> nextMove(const PlayOutSiteScene& scene) {
    if (scene.isFragmentFinished) {
        const ItemOutSite& attraction = *scene.listItemOutSites[dice::index(scene.listItemOutSites.size())];
        return {{scene.baby->node().worldPosition(), attraction.node().worldPosition() + pxOffset(0, -140)}};
    }
    // front() needs a piece in the list. isWanted in addHints tests just that for this phase, so
    // the two conditions have to change together.
    const ItemOutSite_Fragment& piece = *scene.fragmentGroup->listItemFragments.front();
    const auto& spot = scene.currItemOutSite->listItemFragmentTargets.at(piece.configItemFragment.idFragment);
    return {{piece.node().worldPosition(), spot->node().worldPosition()}};
}

void addHints(Node& root, PlayOutSiteScene& scene) {
    auto& hint = scene.node().add<IdleHint>();
    hint.hand = addHintHand(root, "hint");
    hint.isWanted = [&scene] {
        return scene.isFragmentFinished ? scene.baby->node().isActive()
                                        : !scene.fragmentGroup->listItemFragments.empty();
    };
    hint.suggest = [&scene] { return nextMove(scene); };
}

} // namespace

void buildGarden(Node& root) {
    addCamera(root);
    auto& scene = root.addChild("PlayOutSiteScene").add<PlayOutSiteScene>();
    scene.layerItem = layerMask(itemLayer);
    addScenery(root, scene);
    addPlaces(root, scene);
    addGuests(root, scene);
    scene.fragmentGroup = addTray(root, scene);
    addOnlooker(root, scene);
    addBabyOnBlanket(root, scene);
    addHints(root, scene);
    addActivityCanvas(root, scene);
}

} // namespace nursery
