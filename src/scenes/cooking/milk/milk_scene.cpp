/*
 * Builds the milk scene: a bottle, a kettle and a tin as skeletons, with invisible press props
 * laid over them. The pictures and the props are separate nodes, and the scene component holds
 * both, so moving one means moving the other by hand. The tin's skeleton must exist before the
 * spoon, which follows one of its bones. The tin and the bottle start disabled, which leaves the
 * kettle as the first step.
 */
#include "cooking/milk/eat_make_milk_scene.h"
#include "scenes/cooking/common/cooking_kit.h"
#include "scenes/cooking/recipes.h"

namespace nursery {
namespace {

void addSpoon(Node& root, EatMakeMilkScene& scene) {
    Node& spoon = reportContacts(root.addChild("spoon"));
    spoon.add<Collider>(Shape::box(pxSize(320, 190), pxOffset(80, 0)));
    scene.spoonItem = spoon.add<EatMakeMilk_SpoonItem>();
    // The follower is bound to the tin's skeleton, so scene.hopsua must be set before this
    // function runs. The override is then switched off, so that the bone does not hold the spoon
    // from the start.
    scene.spoonItem->spoonBone = spoon.add<BoneFollower>(scene.hopsua, "spoon");
    scene.spoonItem->SetSpoonBoneOverride(false);
    scene.spoonStartTranform = addMarker(root, "spoon start", px(1060, 285));
    scene.spoonEndTranform = addMarker(root, "spoon end", px(690, 320));
    // The zone carries the spoon's own tag constant, so the two sides of the contact cannot drift
    // apart in spelling.
    addZone(root, "bottle mouth", px(657, 420), pxSize(200, 520), EatMakeMilk_SpoonItem::bottleTag);
}

} // namespace

void buildMilkScene(Node& root) {
    auto& scene = root.addChild("EatMakeMilkScene").add<EatMakeMilkScene>();
    addKitchen(root, scene);
    addSprite(root, "mat", "Cooking/mat", px(725, 648), -1).node().scale = {0.88f, 1};

    // The same bottle is added twice at one place, at order 1 and order 3. The steam and the
    // powder below use order 2, so they appear inside the bottle, between its back and its front;
    // both pictures must be moved together.
    scene.binhsua = addSkeleton(root, "bottle back", "Cooking/bottle", px(650, 662), 1, {}, "back");
    scene.binhsua2 = addSkeleton(root, "bottle front", "Cooking/bottle", px(650, 662), 3, {}, "front");
    scene.binhnnuoc = addSkeleton(root, "kettle picture", "Cooking/kettle", px(270, 636));
    scene.binhnnuoc->splitAt("kettle", 4);
    scene.hopsua = addSkeleton(root, "tin picture", "Cooking/tin", px(1090, 600));
    scene.hopsua->splitAt("tin back", 5);

    scene.binhnuocItem = addPressProp<EatMakeMilk_BinhNuocItem>(root, "kettle", px(290, 500), pxSize(380, 340));
    scene.hopsuaItem = addPressProp<EatMakeMilk_HopSuaItem>(root, "tin", px(1090, 520), pxSize(300, 380));
    scene.binhsuaItem = addPressProp<EatMakeMilk_BinhSuaItem>(root, "bottle", px(735, 510), pxSize(440, 360));
    scene.hopsuaItem->SetHopSua_Disable();
    scene.binhsuaItem->SetBinhSua_Disable();
    scene.touchBinhNuocTranform = scene.binhnuocItem->node();
    scene.touchHopSuaTranform = scene.hopsuaItem->node();
    // The bottle has its own marker, as its press zone is centred at (735, 510), well to the right
    // of the bottle's picture at x 650.
    scene.touchBinhSuaTranform = addMarker(root, "bottle hint", px(660, 520));
    addSpoon(root, scene);

    scene.listEfx_FogBinhSua = {effects::steam(root, {.at = px(650, 330), .order = 2, .scale = 1.2f})};
    ParticleSystem& powder = effects::powder(root, {.at = px(664, 300), .order = 2, .colors = {Color::hex(0xfff3cf)}});
    // The effect may consist of several particle systems, so each one is changed and not just the
    // one returned. The range from 256 to 274 is only 18 wide, which keeps the powder in a thin
    // stream, and the doubled rate makes it dense.
    for (ParticleSystem* part : powder.node().getAllInChildren<ParticleSystem>()) {
        part->settings.direction = {256, 274};
        part->settings.gravity = 4;
        part->settings.rate *= 2;
    }
    scene.listEfx_DoSua = {powder};
}

} // namespace nursery
