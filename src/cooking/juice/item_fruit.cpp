/*
 * Pops a fruit up in its place and reports to its scene what the finger does with it.
 * InitItemFruit leads to ShowItemFruit, which blocks dragging until ShowItemFruit_Finished allows
 * it again. The pointer and trigger handlers run the base drag first and then report, and
 * isTriggerSmoothie carries from the triggers to the release whether the fruit is over the
 * blender.
 */
#include "cooking/juice/item_fruit.h"

#include "engine/base/dice.h"

namespace nursery {
namespace {

using Config::FRUITJUICE_ACTON;

constexpr int restingOrder = 2, carriedOrder = 10;

bool isBlender(const Collider& collider) {
    return collider.node().tag == "Smoothie";
}

} // namespace

void EatMakeFruitJuice_ItemFruit::InitItemFruit(Sprite sprite) {
    iconFruit->sprite = std::move(sprite);
    iconFruit->node().scale = Vec2(0);
    iconFruit->node().rotation = 0;
    node().setActive(true);
    ShowItemFruit();
}

void EatMakeFruitJuice_ItemFruit::ShowItemFruit() {
    Node& icon = iconFruit->node();
    SetItemDrag_Disable();
    // Ends an earlier pop-up, which would otherwise go on moving the same icon beside the new one.
    tween::kill(icon);
    sequence_ShowFruit.kill();
    // Shrinks and tilts until 0.1 seconds, then grows and straightens until 0.3, when dragging is
    // allowed. After InitItemFruit the scale is already 0, so the tilt happens unseen.
    sequence_ShowFruit = tween::sequence(this)
                             .insert(0, tween::scale(icon, 0, 0.1f))
                             .insert(0, tween::rotate(icon, dice::real(30, 40), 0.1f))
                             .insert(0.1f, tween::scale(icon, 1, 0.2f).ease(Ease::OutBack))
                             .insert(0.1f, tween::rotate(icon, 0, 0.2f).ease(Ease::OutBack))
                             .onComplete(this, &EatMakeFruitJuice_ItemFruit::ShowItemFruit_Finished);
}

void EatMakeFruitJuice_ItemFruit::ShowItemFruit_Finished() {
    iconFruit->sortingOrder = restingOrder;
    SetItemDrag_Enable();
}

void EatMakeFruitJuice_ItemFruit::onPointerDown() {
    ZLItemDrag::onPointerDown();
    // Lifts the carried fruit from order 2 to 10, above those at rest.
    iconFruit->sortingOrder = carriedOrder;
    EatMakeFruitJuice_ItemFruit_CallBack(FRUITJUICE_ACTON::MOUSE_DOWN, *this);
}

void EatMakeFruitJuice_ItemFruit::onPointerUp() {
    ZLItemDrag::onPointerUp();
    iconFruit->sortingOrder = restingOrder;
    if (isTriggerSmoothie) EatMakeFruitJuice_ItemFruit_CallBack(FRUITJUICE_ACTON::SMOOTHIE, *this);
}

void EatMakeFruitJuice_ItemFruit::onTriggerEnter(Collider& other) {
    ZLItemDrag::onTriggerEnter(other);
    if (!isBlender(other)) return;
    isTriggerSmoothie = true;
    EatMakeFruitJuice_ItemFruit_CallBack(FRUITJUICE_ACTON::MOUSE_ENTER, *this);
}

void EatMakeFruitJuice_ItemFruit::onTriggerExit(Collider& other) {
    ZLItemDrag::onTriggerExit(other);
    if (isBlender(other)) isTriggerSmoothie = false;
}

} // namespace nursery
