/*
 * Dresses the kitchen for cutting fruit and fills in the fields of `EatFruitCutScene`. The board
 * with its fruit and knife goes on the left, the plate with three outlines on the right, and three
 * pieces wait inactive, as the outlines do. Pieces report their contacts and outlines carry the
 * tag "FruitShadow", so a piece can notice the outline it touches. A signal from the knife's
 * skeleton makes the fruit squash and glint.
 */
#include "scenes/feeding/fruit_cut/fruit_cut.h"

#include "engine/skeleton/animator.h"
#include "feeding/fruit_cut/fruit_cut_scene.h"
#include "scenes/feeding/kitchen/ingredient_picker.h"
#include "scenes/feeding/kitchen/kitchen.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/ui.h"

namespace nursery {
namespace {

// Shared by pieces and outlines, so that the two keep the same proportions.
constexpr float pieceScale = 1.12f;

void addBoard(Node& root, EatFruitCutScene& scene) {
    addSprite(root, "board", "FruitCut/board", px(370, 540));
    // The fruit is squashed about the point that it rests on.
    Node& stand = root.addChild("stand", px(370, 560));
    scene.fruit = addSprite(stand, "fruit", "", pxOffset(0, -150), 2);
    scene.fruit->node().scale = Vec2(1.2f);
    addSprite(scene.fruit->node(), "shadow", "FruitCut/shadow", pxOffset(0, 122), 1);
    scene.efxChangeFruit = effects::sparkleBurst(root, {.at = px(370, 420), .scale = 1.5f});
    scene.efxFruitCut = effects::puff(root, {.at = px(370, 490), .scale = 1.7f, .area = {2.4f, 0.8f}});

    scene.daoAnimation = addSkeleton(root, "knife picture", "FruitCut/knife", px(370, 560), 4);
    scene.touchDaoItem = addTapProp(root, "knife", px(380, 500), pxSize(460, 440));
    scene.touchDao_Tranform = addMarker(root, "knife hint", px(440, 610));

    // These glints hang from the root, not from the stand, so the squash doesn't distort them.
    auto& glints = effects::sparkleBurst(root, {.at = px(370, 450), .scale = 1.3f});
    // The event's name is ignored, so any signal of this animation sets off the glints and the
    // punch, which widens the stand in x and flattens it in y. Both references are used after this
    // function returns, so the two objects must last as long as the subscription.
    scene.daoAnimation->signalled.add(stand, [&stand, &glints](TrackEntry&, const std::string&) {
        glints.restart();
        tween::punchScale(stand, {0.1f, -0.12f}, 0.45f, 7);
    });
}

EatFruitCut_ItemFruitCut& addPiece(Node& root, int number, Vec2 position) {
    Node& node = reportContacts(addSprite(root, "piece" + std::to_string(number), "", position, 8).node());
    node.scale = Vec2(pieceScale);
    node.add<Collider>(Shape::circle(0.82f));
    // Pieces 1, 2 and 3 rock at speeds 0.9, 1.0 and 1.1, so they drift out of step.
    node.add<Animator>("FruitCut/rocking").speed = 0.8f + 0.1f * float(number);
    node.setActive(false);
    return node.add<EatFruitCut_ItemFruitCut>();
}

EatFruitCut_ItemFruitCut_Shadow& addOutline(Node& root, int layer, Vec2 position) {
    Node& node = addSprite(root, "outline", "", position, 3).node();
    node.tag = "FruitShadow";
    node.scale = Vec2(pieceScale);
    node.add<Collider>(Shape::circle(0.2f));
    node.setActive(false);
    auto& outline = node.add<EatFruitCut_ItemFruitCut_Shadow>();
    outline.foodOrderLayer = layer;
    outline.efxFinished = effects::sparkleBurst(node);
    outline.efxFinished->sortingLayer = sorting::effects;
    return outline;
}

UIItemGroup& addFruitPicker(Node& canvas) {
    UIItemGroup& picker = addIngredientPicker(canvas, "picker", Config::ITEM_TYPE::Fruit);

    // A child who has chosen reaches for the fruit or the knife, which says the same.
    Node& board =
        addBlocker(addBox(picker.node(), "board area", {anchor::bottom, -300, -400}, {720, 680}), "board").node();
    picker.UseCloseButton2 = true;
    // The board area is a child of the picker, so it takes presses only while the picker is
    // active.
    picker.btnClose2 = board.add<Button>();
    clickOnPress(*picker.btnClose2);
    return picker;
}

} // namespace

void buildFruitCut(Node& root) {
    auto& scene = root.addChild("EatFruitCutScene").add<EatFruitCutScene>();
    // `addKitchen` has to come first: it makes the canvas for the picker and the background that
    // is looked up by name below.
    scene.UiItemGroup = addFruitPicker(addKitchen(root, scene));
    // Closer up than the cooking, for a deeper worktop: from y = 375 to y = 723.
    Node& room = *root.find("background");
    room.scale = Vec2(1.1f);
    room.position = pxOffset(0, -25);
    addSprite(root, "rail", "FruitCut/rail", px(960, 240), {sorting::background, 1}).node().scale = Vec2(0.72f);

    addBoard(root, scene);
    addSprite(root, "plate", "FruitCut/plate", px(1012, 540));
    scene.listFruitCuts = {addPiece(root, 1, px(200, 490)), addPiece(root, 2, px(398, 500)),
                           addPiece(root, 3, px(572, 495))};
    // The layer is not the place in the list: the second outline, lowest on the plate, has layer
    // 3, and the last has 2.
    scene.listFruitShadows = {addOutline(root, 1, px(862, 510)), addOutline(root, 3, px(1012, 596)),
                              addOutline(root, 2, px(1162, 508))};
}

} // namespace nursery
