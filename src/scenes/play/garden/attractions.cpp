/*
 * Describes the garden's eight attractions in one table, and makes from it both the records of
 * their pieces and the prefabs that build them. A prefab gets its rigs, hidden at first, a rider,
 * a shadow, a spot for each piece and a collider around the whole. Piece ids are positions in the
 * table's list on both sides, so a record's fragment and its spot share an id. The ball house
 * makes do with a single rig, where the others have one for rest and one for the ride.
 */
#include "scenes/play/garden/attractions.h"

#include <algorithm>

#include "engine/scene/catalogue.h"
#include "play/garden/item_out_site.h"
#include "play/garden/looks.h"
#include "scenes/kit/baby.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/world.h"

namespace nursery::garden {
namespace {

struct Piece {
    std::string name;
    /// From 1 to 5, as its rig stacks it.
    int order;
};

/// An attraction's name is that of its rig, of its sprites' folder and of the baby's clip.
struct Attraction {
    AttractionId id;
    std::string name;
    AudioType sound;
    /// In building order.
    std::vector<Piece> pieces;
    /// The first slot that is drawn over the rider, if any.
    std::string frontSlot = {};

    // For the boat this is Garden/boat, and its sail is the sprite Garden/boat/sail.
    std::string rig() const { return "Garden/" + name; }
    std::string sprite(const std::string& part) const { return rig() + "/" + part; }
};

// Made on the first call and kept until the program ends. The prefab builders hold references into
// this list, so it must stay static and unchanged.
const std::vector<Attraction>& attractions() {
    using enum AudioType;
    // clang-format off
    static const std::vector<Attraction> all{
        {seeSaw, "see_saw", PlayOutSide_see_saw, {{"stand", 2}, {"plank", 1}, {"teddy", 3}}},
        {slide, "slide", PlayOutSide_Slide, {{"tower", 1}, {"ladder", 2}, {"chute", 3}, {"roof", 4}}},
        {boat, "boat", PlayOutSide_Boat, {{"pond", 1}, {"hull", 3}, {"sail", 2}, {"duck", 4}}, "hull"},
        {swing, "swing", PlayOutSide_xich_du, {{"legs", 1}, {"beam", 3}, {"swing", 2}, {"bird", 4}}},
        {car, "car", PlayOutSide_oto, {{"wheels", 4}, {"body", 3}, {"windscreen", 2}, {"balloons", 1}}, "body"},
        {roundabout, "roundabout", PlayOutSide_duquay, {{"platform", 1}, {"pole", 3}, {"canopy", 5}, {"cup", 4}, {"bunny", 2}}, "cup"},
        {climbingBars, "bars", PlayOutSide_duxa, {{"ladder", 3}, {"wall", 4}, {"bar", 5}, {"mat", 1}, {"flags", 2}}},
        {ballHouse, "ball_house", PlayOutSide_toy1, {{"pool", 3}, {"house", 1}, {"roof", 4}, {"balls", 2}}, "balls"}};
    // clang-format on
    return all;
}

// The rider is drawn between the rig and the part of the rig that is split off in front.
constexpr int rigOrder = 1, riderOrder = 2, frontOrder = 3;
constexpr float riderScale = 0.58f;

// The spot's node stands at the middle of the picture, so that its zone is centred there. The
// pictures below it are shifted back by the same amount and end up where the attraction has them.
ItemOutSite_Fragment_Target& addSpot(Node& parent, const Attraction& attraction, int id) {
    const Piece& piece = attraction.pieces[id];
    const std::string picture = attraction.sprite(piece.name);
    const Rect bounds = Sprite::load(picture).bounds;
    // Smaller than the picture, so that a piece is well over its outline when it snaps in.
    const Vec2 size = glm::max(bounds.size() - pxSize(130, 110), pxSize(30, 30));
    // A picture of 200 by 120 pixels gets a zone of 70 by 30: the height would come to 10, but 30
    // is the least.
    Node& node =
        addZone(parent, "spot " + std::to_string(id), bounds.centre(), size, ItemOutSite_Fragment_Target::tag).node();
    auto& spot = node.add<ItemOutSite_Fragment_Target>();
    spot.idFragment = id;
    // Two orders for each piece, so an outline lies over its own picture and under the next piece:
    // order 1 gives 0 and 1, order 5 gives 8 and 9.
    const int order = 2 * (piece.order - 1);
    spot.icon = addSprite(node, "icon", picture, -bounds.centre(), order);
    // The picture is there from the start but fully transparent; the outline marks the place.
    spot.icon->color.a = 0;
    spot.iconShadow = addSprite(node, "outline", picture + " outline", -bounds.centre(), order + 1);
    spot.iconShadow->color = Color::black().withAlpha(0.8f);
    auto& look = spot.iconShadow->node().add<BlankLook>();
    look.outline = spot.iconShadow;
    look.blank = addSprite(look.node(), "blank", picture + " blank", Vec2(0), order);
    look.ghost = addSprite(look.node(), "ghost", picture, Vec2(0), order);
    // Run once by hand instead of waiting for the first frame; the outline, blank and ghost have
    // to be set before it.
    look.onUpdate();
    spot.efxFinished = effects::stars(node);
    return spot;
}

SkeletonAnimation& addHiddenRig(Node& parent, const char* name, const Attraction& attraction) {
    auto& rig = addSkeleton(parent, name, attraction.rig(), Vec2(0), rigOrder, "idle");
    rig.node().setActive(false);
    return rig;
}

SkeletonAnimation& addRider(SkeletonAnimation& rig, const Attraction& attraction, ItemOutSite& item) {
    // The split puts the front slot at order 3, over the rider at 2, so that the baby sits inside
    // the boat's hull or the car's body.
    if (!attraction.frontSlot.empty()) rig.splitAt(attraction.frontSlot, frontOrder);
    auto& rider = addBaby(rig.addFollower("rider"), {.scale = riderScale, .sortingOrder = riderOrder});
    // It would dress itself only a frame after it is first shown.
    item.onSelectStart.add(rider, [&rider] { rider.node().require<BabyWear>().onStart(); });
    return rider;
}

// Two copies of the same rig, of which only the active one carries the rider. Every ride made here
// loops except the slide, which plays through once.
ItemOutSite& makeRide(Node& node, const Attraction& attraction) {
    auto& item = node.add<ItemOutSite>();
    item.idle = "idle";
    item.active = "ride";
    item.isLoop = attraction.id != slide;
    item.animIdle = addHiddenRig(node, "idle", attraction);
    item.animActive = addHiddenRig(node, "active", attraction);
    item.listItemObjs = {item.animIdle->node()};
    auto& rider = addRider(*item.animActive, attraction, item);
    // A mix duration of 0 starts the clip at once, without blending from the pose of an earlier
    // ride.
    item.onSelectStart.add(rider, [&rider, clip = "8.outdoor/" + attraction.name, loops = item.isLoop] {
        rider.play(clip, loops).mixDuration = 0;
    });
    // Only for the slide: a looping track completes at the end of each round, which would put the
    // baby to rest in mid-ride.
    if (!item.isLoop)
        item.animActive->completed.add(rider, [&rider](TrackEntry&) { rider.play("8.outdoor/rest", true); });
    return item;
}

// One rig serves both at rest and in play, so it is listed among the item's objects and carries
// the rider as well.
ItemOutSite& makeBallHouse(Node& node, const Attraction& attraction) {
    auto& item = node.add<ItemOutSite_NhaBong>();
    item.isLoop = true;
    item.animBong = addHiddenRig(node, "balls", attraction);
    item.listItemObjs = {item.animBong->node()};
    item.animBaby = addRider(*item.animBong, attraction, item);
    // The rig can be shown without a rider here, so the baby is switched off separately.
    item.animBaby->node().setActive(false);
    return item;
}

void buildAttraction(Node& node, const Attraction& attraction) {
    node.name = "ride " + attraction.name;
    node.layer = itemLayer;
    ItemOutSite& item = attraction.id == ballHouse ? makeBallHouse(node, attraction) : makeRide(node, attraction);
    item.audioType = attraction.sound;
    // Order -2 lies below the spots, whose orders begin at 0. Like their pictures, the shadow
    // starts out transparent.
    item.listItemColors = {addSprite(node, "shadow", attraction.sprite("shadow"), Vec2(0), -2)};
    item.listItemColors.front()->color.a = 0;
    float height = 2.8f;
    for (int id = 0; id < int(attraction.pieces.size()); ++id) {
        item.listItemFragmentTargets.push_back(addSpot(node, attraction, id));
        // The top of the tallest picture counts, but never less than 2.8.
        height = std::max(height, item.listItemFragmentTargets.back()->icon->sprite.bounds.max.y);
    }
    // The box starts 0.15 below the node's origin: with a height of 3 its middle is at 1.35, and
    // it reaches from -0.15 to 2.85.
    item.listCollier2D_Items = {node.add<Collider>(Shape::box({4.6f, height}, {0, height / 2 - 0.15f}))};
}

} // namespace

ConfigOutSiteFragments attractionRecords() {
    ConfigOutSiteFragments records;
    for (const Attraction& attraction : attractions()) {
        ConfigOutSiteFragment record{attraction.id, attraction.name, {}};
        for (int id = 0; const Piece& piece : attraction.pieces) {
            const std::string icon = attraction.sprite(piece.name);
            // The scale at which the picture fits into 226 by 172 pixels, with 1.5 as the limit.
            // One of 452 by 172 gives 0.5 and 1, so 0.5 is used; one of 100 by 100 would allow
            // 1.72 and gets 1.5.
            const Vec2 fit = pxSize(226, 172) / Sprite::load(icon).bounds.size();
            record.listItemFragments.push_back({id++, std::min({fit.x, fit.y, 1.5f}), icon});
        }
        records.listConfigOutSiteFragments.push_back(std::move(record));
    }
    return records;
}

void catalogueAttractions(Catalogue& catalogue) {
    for (const Attraction& attraction : attractions())
        catalogue.addPrefab(attractionPath(attraction.id),
                            [&attraction](Node& node) { buildAttraction(node, attraction); });
}

} // namespace nursery::garden
