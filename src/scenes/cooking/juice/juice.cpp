/*
 * Builds the juice scene and, separately, the order tickets that can be put into it. The scene
 * component is the hub: each helper creates nodes and stores references to them in its fields, and
 * the blender in turn holds a reference to the glass. The skeletons of the blender and the glass
 * drive their effects through signals, without going through the scene component. A ticket is
 * built on its own, and the overload for the juice scene only adds the callback that ties it to
 * that scene.
 */
#include "scenes/cooking/juice/juice.h"

#include "cooking/juice/juice_scene.h"
#include "engine/skeleton/animator.h"
#include "scenes/feeding/kitchen/kitchen.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/picker.h"
#include "scenes/kit/ui.h"

namespace nursery {
namespace {

void addFridge(Node& root, EatMakeFruitJuiceScene& scene) {
    addSprite(root, "fridge", "Juice/fridge", px(285, 690));
    scene.chosenGlow = addSkeleton(root, "glow", "Juice/glow", Vec2(0), 1, "shine").node();
    // Three rows of two give six fruits, listed row by row: index 0 is at (208, 262), index 1 at
    // (362, 262) and index 5 at (362, 562).
    for (const float y : {262.0f, 412.0f, 562.0f})
        for (const float x : {208.0f, 362.0f}) {
            Node& node = reportContacts(addZone(root, "fruit", px(x, y), pxSize(128, 124)).node());
            node.scale = Vec2(1.2f);
            auto& fruit = node.add<EatMakeFruitJuice_ItemFruit>();
            // The picture stays empty here; the shelf only prepares the renderer that a fruit is
            // shown in.
            fruit.iconFruit = addSprite(node, "picture", "", Vec2(0), 2);
            scene.listItemFruits.emplace_back(fruit);
        }

    scene.bat2 = addSprite(root, "bowl", "Juice/bowl", Vec2(0), 9).node();
    // The fruit is a child of the bowl, so it moves with it, but its order 8 is below the bowl's
    // 9, which draws it behind the bowl's picture.
    scene.iconFuit2 = addSprite(*scene.bat2, "fruit", "", pxOffset(0, -28), 8);
}

// The parts are children of the skeleton's node, so their offsets count from the blender's place
// at (732, 690) and follow it if that place changes.
EatMakeFruitJuice_Smoothie& addBlender(Node& root, EatMakeFruitJuiceScene& scene) {
    auto& picture = addSkeleton(root, "blender", "Juice/blender", px(732, 690), 5, "0");
    Node& node = picture.node();
    auto& blender = node.add<EatMakeFruitJuice_Smoothie>();
    blender.smoothieAnimation = picture;
    blender.smoothie_Top = addZone(node, "top", pxOffset(0, -370), pxSize(130, 320), "Smoothie")
                               .node()
                               .add<EatMakeFruitJuice_Smoothie_Top>();
    // It shines while the jar waits for its fruit.
    Node& mouth = addSprite(blender.smoothie_Top->node(), "halo", "Cooking/halo", pxOffset(10, -50), 3).node();
    mouth.scale = {1.3f, 0.9f};
    mouth.add<Animator>("Kitchen/pulse");
    blender.smoothie_Lap =
        addZone(node, "lid", pxOffset(0, -380), pxSize(300, 320)).node().add<EatMakeFruitJuice_Smoothie_Lap>();
    blender.smoothie_Switch =
        addZone(node, "switch", pxOffset(0, -85), pxSize(260, 190)).node().add<EatMakeFruitJuice_Smoothie_Switch>();
    scene.touchSmoothieCap_Tranform = addMarker(node, "lid hint", pxOffset(10, -460));
    scene.touchSmoothieSwitch_Tranform = addMarker(node, "switch hint", pxOffset(8, -76));
    scene.endFruitTranform = addMarker(node, "fruit hint", pxOffset(0, -440));

    auto& drops = effects::splash(node, {.at = pxOffset(0, -250), .scale = 0.8f, .colors = {Color::white()}});
    drops.settings.direction = {60, 120};
    drops.color.a = 0.6f;
    blender.listEfxChangeColors = {drops};
    // The handler reads neither the track nor the name, so any signal of the skeleton restarts the
    // drops. It captures them by reference, which relies on the drops living as long as the
    // picture they hang under.
    picture.signalled.add(drops, [&drops](TrackEntry&, const std::string&) { drops.restart(); });
    return blender;
}

EatMakeFruitJuice_Coc& addGlass(Node& root) {
    auto& picture = addSkeleton(root, "glass", "Juice/glass", px(1005, 690), 4, "idle");
    auto& stars = effects::stars(picture.node(), {.at = pxOffset(0, -200)});
    // Here too any signal counts, whatever its name, so a new event in the glass's animation would
    // also set off the stars.
    picture.signalled.add(stars, [&stars](TrackEntry&, const std::string&) { stars.play(); });
    auto& glass = picture.node().add<EatMakeFruitJuice_Coc>();
    glass.cocAnimation = picture;
    return glass;
}

/// It has no close button, as there is nothing that closing it could lead to.
void addFruitPicker(Node& canvas, EatMakeFruitJuiceScene& scene) {
    const DataItemGroup& fruits = DataItemGroup::of(Config::ITEM_TYPE::FruitJuice);
    // The sprites are loaded in the order of the group's items, so an index into this list is also
    // an index into the items.
    for (const DataItemGroupInfo& fruit : fruits.items) scene.listSpriteFruits.push_back(Sprite::load(fruit.icon));
    scene.listIconFruits = scene.listSpriteFruits;

    scene.footer = addBox(canvas, "footer", {anchor::bottomRight, 0, 0});
    scene.uIItemGroup = addVerticalPicker(
        *scene.footer, "picker", {.group = &fruits, .pin = Pin(anchor::right, -98, 314), .fruitJuiceCells = true});
    // The cover is added after the picker's own content and its image is a raycast target, so that
    // it can take the presses meant for the cells. It starts switched off, which leaves the picker
    // open for use.
    Node& cover = addBox(scene.uIItemGroup->node(), "cover", {});
    addImage(cover, "blind", "Juice/cover").raycastTarget = true;
    cover.add<Animator>("Juice/cover");
    cover.setActive(false);
    scene.lockItemGroup = cover;
}

} // namespace

void buildFruitJuice(Node& root) {
    auto& scene = root.addChild("EatMakeFruitJuiceScene").add<EatMakeFruitJuiceScene>();
    // The kitchen has to come first, as it returns the canvas that the picker is put on.
    addFruitPicker(addKitchen(root, scene), scene);
    addFridge(root, scene);
    scene.smoothie = addBlender(root, scene);
    // The glass is stored in the blender and not in the scene, so the blender must already be
    // assigned.
    scene.smoothie->cocAniatmion = addGlass(root);
}

EatMakeFruitJuice_Smoothie_OrderGroup& addOrderTicket(Node& parent, Vec2 position) {
    Node& node = parent.addChild("order", position);
    node.setActive(false);
    auto& ticket = node.add<EatMakeFruitJuice_Smoothie_OrderGroup>();
    Node& card = addSprite(node, "card", "Juice/ticket", Vec2(0), 20).node();
    ticket.orderGroup = card;
    // The three lines stand 125 pixels apart around the card's middle and enter the list from left
    // to right. The orders rise from the card at 20 through fruit and small tick to the large tick
    // at 23, which covers them.
    for (const float x : {-125.0f, 0.0f, 125.0f}) {
        auto& line = card.addChild("line", pxOffset(x, 6)).add<EatMakeFruitJuice_Smoothie_OderItem>();
        line.icon = addSprite(line.node(), "fruit", "", Vec2(0), 21);
        line.tick = addSprite(line.node(), "tick", "Juice/tick", pxOffset(30, 34), 22);
        ticket.listOrderItems.emplace_back(line);
    }
    ticket.tick = addSprite(card, "tick", "Juice/large_tick", Vec2(0), 23);
    return ticket;
}

// The ticket becomes a child of the scene's node, so its position is relative to that node. The
// callback holds a plain pointer to the scene, which is sound as long as the ticket does not
// outlive its parent.
EatMakeFruitJuice_Smoothie_OrderGroup& addOrderTicket(EatMakeFruitJuiceScene& scene, Vec2 position) {
    auto& ticket = addOrderTicket(scene.node(), position);
    ticket.InitCallBack({&scene, &EatMakeFruitJuiceScene::EatMakeFruitJuice_Smoothie_OrderGroup_CallBack});
    return ticket;
}

} // namespace nursery
