/*
 * Builds the diaper-changing scene as a tree of nodes and hands DiaperScene the references, clip
 * names and layer masks it works with. The baby, the tapes and the hints are placed from `hips`,
 * the props mostly from the tray. The bin, the wipe and the powder are made switched off on one
 * and the same place, so that they can take turns there. Links between props are set last, when
 * the props all exist.
 */
#include "scenes/care/diaper/changing_mat.h"

#include "care/diaper/diaper_scene.h"
#include "engine/ui/scroll_view.h"
#include "foundations/props/swipe_detector.h"
#include "scenes/kit/activity.h"
#include "scenes/kit/baby.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/hints.h"
#include "scenes/kit/picker.h"
#include "scenes/kit/world.h"

namespace nursery {
namespace {

using namespace Diaper;

// Hidden props go on the first layer unless told otherwise; the bin is put on the second.
// buildChangingMat turns both numbers into the masks for the scene's item sources and targets, so
// a prop on some other layer would match neither mask.
constexpr int propLayer = 8, targetLayer = 9;
constexpr float babyScale = 1.7f;

const Vec2 hips = px(667, 536), dirtyPlace = px(667, 664);
/// The tray once it has come in, and the place on it where each prop fades into the next.
const Vec2 trayPlace = px(216, 500), propPlace = pxOffset(-28, 36);
constexpr float propScale = 1.4f;

void addLyingBaby(Node& root, DiaperScene& scene) {
    scene.animCry = "diaper/cry";
    scene.animSuprise = "diaper/suprise";
    scene.animDiaper = "diaper/wait";
    scene.animHappy = "diaper/happy";
    scene.animIdle = "diaper/idle";
    // The 66 is measured on the unscaled baby, so it has to grow with the scale: at 1.7 the baby's
    // origin lies 112.2 pixels from `hips`. Without the factor, a new scale would move the hips
    // away from the tapes, powder and hints.
    scene.baby = addBaby(
        root, {.at = hips + pxOffset(0, 66 * babyScale), .scale = babyScale, .sortingOrder = 5, .clip = scene.animCry});
    auto& wear = scene.baby->node().require<BabyWear>();
    wear.isAutoWear = false;
    // Kept as a pointer, so the loaded config has to outlive the baby.
    wear.dataWearConfig = &DataWearConfig::load("Data/Diaper/DataWearConfig");
    scene.effChoose = effects::sparkleBurst(root, {.at = hips, .scale = 1.3f});
    scene.effWin = effects::confetti(root, {.at = px(667, 140)});
}

/// `side` is 1 on the right and -1 on the left.
SkeletonAnimation& addTape(Node& root, std::string name, float side) {
    auto& tape = addSkeleton(root, std::move(name), "Diaper/tape", hips + pxOffset(side * 94, 2), 8, "close");
    // One drawing serves both sides: for the left, `side` gives a scale of (-1.15, 1.15), which
    // mirrors it.
    tape.node().scale = Vec2(side, 1) * 1.15f;
    return tape;
}

Node& addSwipeArrow(Node& guide, const std::string& name, float side) {
    Node& arrow = guide.addChild(name, hips + pxOffset(side * 270, 2));
    // Only the picture is mirrored, not the arrow's node. The hint hand beside it therefore has to
    // put `side` into its own places.
    addSkeleton(arrow, "picture", "Diaper/arrow", Vec2(0), 9, "nudge").node().scale.x = side;
    // Measured from the arrow, which is itself 270 out. On the right the hand thus runs from 70 to
    // 290 pixels from the hips, starting by the tape at 94 and pulling outwards; on the left it
    // runs from -70 to -290.
    addHintHand(arrow, "hint_" + name, {pxOffset(side * -200, 0), pxOffset(side * 20, 0)});
    return arrow;
}

void addGuide(Node& root, DiaperScene& scene) {
    Node& guide = root.addChild("guide");
    scene.arrowLeft = addSwipeArrow(guide, "left", -1);
    scene.arrowRight = addSwipeArrow(guide, "right", 1);
    // The guide hangs from the root and not from the tray, so a prop's place on the tray has to be
    // added to the tray's own.
    addHintHand(guide, "hint_bin", {dirtyPlace, trayPlace + propPlace});
    addHintHand(guide, "hint_tap", {trayPlace + propPlace});
    addHintHand(guide, "hint_wipe", {trayPlace + propPlace, hips + pxOffset(0, 50)});
    scene.anim = guide.add<Animator>("Diaper/guide");
}

/// A prop that is switched off until its turn.
template <class Prop>
Prop& addHiddenProp(Node& parent, std::string name, Vec2 position, Vec2 size, int layer = propLayer) {
    Node& node = addZone(parent, std::move(name), position, size).node();
    node.layer = layer;
    // Switched off before the component is added, so that Prop begins on an inactive node.
    node.setActive(false);
    return node.add<Prop>();
}

ItemTrash& addBin(Node& tray) {
    // The one hidden prop on the target layer: things are brought to it, while it stays where it
    // is.
    auto& bin = addHiddenProp<ItemTrash>(tray, "Trash", propPlace, pxSize(260, 330), targetLayer);
    bin.render = addSkeleton(bin.node(), "picture", "Diaper/bin", pxOffset(0, 122), 12);
    bin.render->node().scale = Vec2(propScale);
    bin.pos = addMarker(bin.node(), "opening", pxOffset(0, -44));
    bin.animIdleClose = "idle_close";
    bin.animOpening = "opening";
    bin.animOpened = "opened";
    bin.animClosing = "closing";
    return bin;
}

// Unlike the other props it hangs from the root, as it lies below the baby and not on the tray.
ItemDiaper& addDirtyDiaper(Node& root) {
    auto& dirty = addHiddenProp<ItemDiaper>(root, "dirty diaper", dirtyPlace, pxSize(260, 170));
    reportContacts(dirty.node());
    dirty.canMove = true;
    dirty.render = addSkeleton(dirty.node(), "picture", "Diaper/dirty", Vec2(0), sorting::drag, "smell");
    return dirty;
}

// The wipe's parts have three parents. The sheet belongs to the wipe's own node, the packet to the
// tray, and the wiping motion and the smell to the root, where they are placed from the hips.
ItemPaper& addWipe(Node& root, Node& tray) {
    auto& wipe = addHiddenProp<ItemPaper>(tray, "wipe", propPlace, pxSize(260, 260));
    reportContacts(wipe.node());
    wipe.canMove = true;
    wipe.render = addSkeleton(tray, "packet", "Diaper/wipes", propPlace + pxOffset(0, 84), 11, "click");
    wipe.render->node().scale = Vec2(propScale);
    // The packet is the wipe's sibling, so switching the wipe on or off does not reach it; it
    // needs a switch of its own.
    wipe.render->node().setActive(false);
    wipe.SpriteRenderer = addSprite(wipe.node(), "sheet", "Diaper/sheet", pxOffset(0, -66), sorting::drag);
    // Hides the sheet's picture alone and leaves its node active.
    wipe.SpriteRenderer->setEnabled(false);
    wipe.animUse = "use";
    wipe.animIdle = "idle";

    Node& wiping = root.addChild("wiping", hips + pxOffset(0, 70));
    addSprite(wiping, "used", "Diaper/sheet", Vec2(0), sorting::drag).node().setActive(false);
    wipe.anim = wiping.add<Animator>("Diaper/wiping");

    wipe.paper = root.addChild("smell", hips).add<ItemDiaperBase>();
    wipe.paper->render = addSkeleton(wipe.paper->node(), "picture", "Diaper/smell", Vec2(0), 7, "rise");
    return wipe;
}

ItemChalk& addPowder(Node& root, Node& tray) {
    auto& powder = addHiddenProp<ItemChalk>(tray, "powder", propPlace, pxSize(260, 300));
    powder.render = addSkeleton(powder.node(), "picture", "Diaper/powder", Vec2(0), sorting::drag);
    powder.render->node().scale = Vec2(propScale);
    powder.anim = powder.node().add<Animator>("Diaper/powdering");
    powder.parentItem = tray;
    powder.eff = effects::powder(root, {.at = hips + pxOffset(-80, -44), .scale = 2});
    // The effect may consist of several particle systems, so each one below its node is changed.
    // With looping off, a puff ends by itself after 1.7 seconds instead of dusting on.
    for (ParticleSystem* dust : powder.eff->node().getAllInChildren<ParticleSystem>()) {
        dust->settings.loop = false;
        dust->settings.duration = 1.7f;
        dust->settings.direction = {290, 360};
    }
    powder.animUse = "use";
    powder.animIdle = "idle";
    powder.animClick = "click";
    return powder;
}

void addProps(Node& root, DiaperScene& scene) {
    Node& tray = addSprite(root, "tray", "Diaper/tray", trayPlace, 10).node();
    ItemTrash& bin = addBin(tray);
    ItemDiaper& dirty = addDirtyDiaper(root);
    ItemPaper& wipe = addWipe(root, tray);
    ItemChalk& powder = addPowder(root, tray);
    addZone(root, "Diaper", hips + pxOffset(0, 40), pxSize(120, 150));

    // The bin and the wipe refer to each other, so neither could be linked while it was being
    // made. These lines need all four props to exist.
    dirty.trash = wipe.trash = bin;
    bin.paper = wipe;
    wipe.chalk = powder;
    scene.parentItem = tray;
    // The scene gets the props' nodes rather than their components, since it is the nodes that
    // were switched off.
    scene.trash = bin.node();
    scene.diaperDirty = dirty.node();
    scene.paper = wipe.node();
    scene.chalk = powder.node();
}

} // namespace

void buildChangingMat(Node& root) {
    Camera& camera = addCamera(root);
    addBackground(root, "Diaper/room");
    root.addChild("SwipeDetector").add<SwipeDetector>().SWIPE_THRESHOLD = 1;
    // Made before the baby, tapes, props and guide, as their helpers write straight into it.
    auto& scene = root.addChild("DiaperScene").add<DiaperScene>();
    scene._camera = camera;
    scene.layerItemSource = layerMask(propLayer);
    scene.layerItemTarget = layerMask(targetLayer);

    addLyingBaby(root, scene);
    scene.animStickLeft = addTape(root, "left tape", -1);
    scene.animStickRight = addTape(root, "right tape", 1);
    scene.animStickOpen = "open";
    addProps(root, scene);
    addGuide(root, scene);
    // The loop after this tries the picker's direct children only. The scroll view has to stay one
    // of them: nested deeper, it would vanish together with the parent that is switched off.
    scene.UiItemGroup = addVerticalPicker(addActivityCanvas(root, scene), "picker",
                                          {.group = &DataItemGroup::load("Data/Wear/1y_diaper"), .lines = 2});
    // All six diapers show at once.
    for (Node* part : scene.UiItemGroup->node().children())
        if (part != &scene.UiItemGroup->scrollRectYowl->node()) part->setActive(false);
}

} // namespace nursery
