/*
 * An item changes its parent with its state: the belt's carrier, the active scene's root while it
 * is held, and at last a basket, where it becomes a dynamic body.
 */
#include "play/mini_games/conveyor/item_mini_game3.h"

#include "engine/base/dice.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "foundations/utils/object_pool.h"

namespace nursery::MiniGame3 {

void ItemMiniGame3::Init() {
    setInBasket(false);
    // Remembered before `UnSelect`, which attaches the item to this parent.
    parent = node().parent();
    UnSelect();
}

void ItemMiniGame3::Select() {
    render->sortingOrder = 5;
    node().setParent(scenes::activeRoot(), true);
}

void ItemMiniGame3::UnSelect() {
    render->sortingOrder = 2;
    // A reused item may still be shrinking, or be small, from its last basket.
    tween::kill(node());
    node().scale = Vec2(1);
    node().setParent(*parent, true);
}

void ItemMiniGame3::PushToBasket(Node& basket, Vec2 posThrow) {
    tween::scale(node(), scaleInBasket, 0.5f);
    node().setParent(basket, true);
    // Up to one unit to either side, so that items do not all fall on one spot.
    node().setWorldPosition(posThrow + Vec2(dice::real(-1, 1), 0));
    setInBasket(true);
}

void ItemMiniGame3::setInBasket(bool inBasket) {
    rib->type = inBasket ? RigidBody::Type::Dynamic : RigidBody::Type::Kinematic;
    grip->setEnabled(!inBasket);
    solid->setEnabled(inBasket);
}

void ItemMiniGame3::onTriggerEnter(Collider& other) {
    if (other.node().tag == "Item") ObjectPool::Recycle(other.node());
}

} // namespace nursery::MiniGame3
