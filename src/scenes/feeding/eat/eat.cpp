/*
 * Builds the feeding scene: the room, the table, the baby, the tissues and the canvas with its
 * menus and progress bar. The scene component is created early, because the helpers after it write
 * their references into its fields. The dishes and the menus are added by functions declared in
 * the scene's header. What is in front of what is decided by the sorting orders: the chair is at
 * -2, the table at 1, the things on it at 2, and the baby's arms at 3.
 */
#include "scenes/feeding/eat/eat.h"

#include "engine/physics/collider.h"
#include "engine/ui/ui_rect.h"
#include "feeding/eat/baby_eat_manager.h"
#include "feeding/eat/eat_scene.h"
#include "feeding/eat/tissue.h"
#include "foundations/data/config_baby_order.h"
#include "foundations/ui/ui_progress_bar.h"
#include "hub/baby/baby_config.h"
#include "scenes/kit/activity.h"
#include "scenes/kit/baby.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/ui.h"
#include "scenes/kit/world.h"

namespace nursery {
namespace {

// The contact zones, the crumbs, the wiping effects and the end of the wiping hint are all placed
// from this one point, so they must be moved together through it.
const Vec2 mouth = px(667, 299);

void addTable(Node& root) {
    addSprite(root, "table", "Eat/table", px(667, 459), 1);
    addSprite(root, "mat", "Eat/mat", px(667, 616), 2);
    addSprite(root, "tea things", "Eat/tea_things", px(140, 610), 2);
    addSprite(root, "vase", "Eat/vase", px(1236, 590), 2);
}

void addBabyAtTable(Node& root, EatScene& scene) {
    addSprite(root, "chair", "Eat/chair", px(667, 470), -2);
    SkeletonAnimation& body =
        addBaby(root, {.at = px(667, 535), .scale = 1.7f, .clip = std::string(BabyConfig::ANIM_IDLE_NGOI_IDLE)});
    // The arms, and what they hold, lie over the table.
    body.splitAt("clothes/bear", 3);
    // The bib loops on track 5, apart from the body's own clip, so that a change of that clip does
    // not remove it. A mix of 0 shows it at once instead of blending it in.
    body.play("7.eatting/bib_on_top", true, 5).mixDuration = 0;

    BabyEatManager& baby = body.node().add<BabyEatManager>();
    baby.babyAnimation = body;
    baby.atlasLoader = body.node().add<BabyAtlasRegionLoader>();
    baby.animIdle = "7.eatting/watch";
    baby.animUp = "7.eatting/watch_up";
    baby.animDown = "7.eatting/watch_down";
    baby.animLeft = "7.eatting/watch_left";
    baby.animRight = "7.eatting/watch_right";
    baby.efxChew = effects::crumbs(root, {.at = mouth + pxOffset(0, 14), .scale = 1.2f});
    scene.babyManager = baby;

    // These stay put while the head moves, so that a shaking head does not flicker in and out of them.
    addRoundZone(root, "mouth", mouth, 0.6f, "MouthOpen");
    // The lips have half the radius of the mouth zone around the same point, so a tissue has to
    // come closer than food does. The tag comes from the tissue's class, which keeps both sides in
    // step.
    addRoundZone(root, "lips", mouth, 0.3f, EatGiayLauItem::mouthTag);
    scene.endWashMouthTranform = addMarker(root, "hint end", mouth);
    // The stars use order -1, which puts them behind the table but in front of the chair at -2.
    scene.listEfxLauMieng = {effects::sparkleBurst(root, {.at = mouth, .scale = 1.5f}),
                             effects::stars(root, {.at = mouth + pxOffset(0, -60), .order = -1, .scale = 2.2f})};
}

void addTissues(Node& root, EatScene& scene) {
    // The tuft is given relative to the box's foot, 110 pixels above it, so moving the foot moves
    // the box, the tissue and the hint together.
    const Vec2 foot = px(1060, 668), tuft = foot + pxOffset(0, -110);
    scene.hopGiayItem = addSprite(root, "tissue box", "Eat/tissue_box", foot, 4).node().add<EatHopGiayItem>();
    Node& tissue = addSprite(root, "tissue", "Eat/tissue", tuft, sorting::drag).node();
    tissue.add<Collider>(Shape::box(pxSize(200, 210), pxOffset(0, 14)));
    scene.giayLauItem = reportContacts(tissue).add<EatGiayLauItem>();
    // The hint has its own marker and does not use the tissue's node, so it still points at the
    // box while the tissue is dragged away.
    scene.startWashMouthTranform = addMarker(root, "hint tissue", tuft);
}

} // namespace

void buildEat(Node& root) {
    addCamera(root);
    addBackground(root, "Eat/room");
    EatScene& scene = root.addChild("EatScene").add<EatScene>();
    // The scene keeps a pointer to the loaded orders, not a copy, so they must stay alive as long
    // as the scene does.
    scene.configBabyOrders = &ConfigBabyOrder::load();
    scene.tutTranformParent = root.addChild("hints");

    addTable(root);
    addBabyAtTable(root, scene);
    addEatDishes(root, scene);
    addTissues(root, scene);

    Node& canvas = addActivityCanvas(root, scene);
    addEatMenus(canvas, scene);
    scene.progressBar = addProgressBar(canvas);
    // In its usual place the bar would lie on the baby's hair.
    Node& bar = scene.progressBar->view->node();
    // The bar is pinned again after it has been built, which replaces the pin it was given; its
    // scale then shrinks the whole view to four fifths.
    UiRect::of(bar).pin(anchor::topRight, {-232, -56});
    bar.scale = Vec2(0.8f);
}

} // namespace nursery
