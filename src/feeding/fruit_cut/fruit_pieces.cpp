/*
 * Matches dragged pieces of fruit with outlines on a plate. The scene gives both a fruit id and a
 * number, from which their sprites are loaded. When a piece touches the outline with its own
 * number, placeOn locks it there, plays the outline's effect and reports to EatFruitCutScene.
 */
#include "feeding/fruit_cut/fruit_pieces.h"

#include "engine/skeleton/animator.h"
#include "feeding/fruit_cut/fruit_cut_scene.h"

namespace nursery {
namespace {

std::string piecePath(const std::string& fruit, int number) {
    // For example, "apple" and 2 give "Eat/fruit/apple2"; the outline appends "_shadow" to that.
    return "Eat/fruit/" + fruit + std::to_string(number);
}

} // namespace

void EatFruitCut_ItemFruitCut_Shadow::onCreate() {
    spriteFruitShadow = node().get<SpriteRenderer>();
}

void EatFruitCut_ItemFruitCut_Shadow::SetFruitCutShadow(const std::string& fruit, int number) {
    indexFruitCut = number;
    node().setActive(true);
    spriteFruitShadow->sprite = Sprite::load(piecePath(fruit, number) + "_shadow");
}

void EatFruitCut_ItemFruitCut_Shadow::SetCorrectFruitCut() {
    efxFinished->node().setActive(true);
    efxFinished->play();
}

void EatFruitCut_ItemFruitCut::onCreate() {
    ZLItemDrag::onCreate();
    spriteFruit = node().get<SpriteRenderer>();
}

void EatFruitCut_ItemFruitCut::SetFruitCut(const std::string& fruit, int number) {
    indexFruitCut = number;
    node().setActive(true);
    spriteFruit->sprite = Sprite::load(piecePath(fruit, number));
}

void EatFruitCut_ItemFruitCut::onPointerDown() {
    ZLItemDrag::onPointerDown();
    spriteFruit->sortingLayer = "FruitDrag";
    KitchenScene::hideHint();
}

void EatFruitCut_ItemFruitCut::onPointerUp() {
    if (!isFinshed) ZLItemDrag::onPointerUp();
    spriteFruit->sortingOrder = 8;
}

void EatFruitCut_ItemFruitCut::onTriggerEnter(Collider& other) {
    if (isFinshed || other.node().tag != "FruitShadow") return;
    auto& outline = other.node().require<EatFruitCut_ItemFruitCut_Shadow>();
    // Piece 2 ignores outlines 1 and 3 and stays loose.
    if (outline.GetIndexFruitShadow() == indexFruitCut) placeOn(outline);
}

void EatFruitCut_ItemFruitCut::placeOn(EatFruitCut_ItemFruitCut_Shadow& outline) {
    KitchenScene::playSound(AudioType::Eat_fruitjuice_microwave_select_fruitjuice);
    // From here on, further trigger events are turned away, so the scene counts this piece once.
    isFinshed = true;
    SetItemDrag_Disable();
    // The Animator is optional. Left running, it could overwrite the rotation and scale copied
    // next.
    if (auto* rocking = node().get<Animator>()) rocking->setEnabled(false);
    node().rotation = outline.node().rotation;
    node().scale = outline.node().scale;
    node().setWorldPosition(outline.node().worldPosition());
    spriteFruit->sortingOrder = outline.spriteFruitShadow->sortingOrder;
    // Replaces the "FruitDrag" layer set on the press; a foodOrderLayer of 2 gives "Fruit2".
    spriteFruit->sortingLayer = "Fruit" + std::to_string(outline.foodOrderLayer);
    outline.SetCorrectFruitCut();
    EatFruitCutScene::instance->SetFruitFinished();
}

} // namespace nursery
