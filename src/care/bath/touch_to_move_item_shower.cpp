/*
 * Keeps hold of one prop from press to lift: the prop is selected, its place is noted and this
 * node's first child goes to order 12; the lift puts the prop back, unselects it and sets order
 * 10.
 */
#include "care/bath/touch_to_move_item_shower.h"

#include "engine/graphics/renderer.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace nursery {

void TouchToMoveItemShower::onUpdate() {
    if (pointer::pressed()) {
        const Collider* hit = physics::raycast(pointer::worldPosition(), layerItem);
        auto* item = hit ? hit->node().get<ItemCheckMove>() : nullptr;
        if (!item) return;
        currentItem = item;
        item->Select();
        posStartItem = item->node().worldPosition();
        setChildOrder(12);
    } else if (pointer::released() && currentItem) {
        currentItem->node().setWorldPosition(posStartItem);
        currentItem->UnSelect();
        // Clearing this makes a lift without a held prop do nothing.
        currentItem = nullptr;
        setChildOrder(10);
    }
}

void TouchToMoveItemShower::setChildOrder(int order) {
    node().children().at(0)->require<Renderer>().sortingOrder = order;
}

} // namespace nursery
