/*
 * A press picks up a prop, holding carries it and the release restores it, handled in that order
 * within one update.
 */
#include "foundations/props/touch_to_move_item.h"

#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace nursery {

void TouchToMoveItem::onUpdate() {
    if (pointer::pressed()) {
        const Collider* hit = physics::raycast(pointer::worldPosition(), layerItem);
        if (auto* item = hit ? hit->node().get<ItemCheckMove>() : nullptr) {
            currentItem = item;
            item->Select();
            // Must be read before the lines below move the prop, since the release puts it back
            // here.
            posStartItem = item->node().worldPosition();
        }
    }
    if (!currentItem) return;
    if (pointer::held()) currentItem->node().setWorldPosition(pointer::worldPosition() + offsetMove);
    if (pointer::released()) {
        currentItem->node().setWorldPosition(posStartItem);
        currentItem->UnSelect();
        currentItem = nullptr;
    }
}

} // namespace nursery
