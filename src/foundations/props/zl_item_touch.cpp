/*
 * Reports a touch through one callback, on the press or on the tap as `isTouchDown` selects. Both
 * pass the same value, so the owner cannot tell them apart.
 */
#include "foundations/props/zl_item_touch.h"

#include "engine/scene/node.h"

namespace nursery {

void ZLItemTouch::onCreate() {
    touchCollider2D = node().get<Collider>();
}

void ZLItemTouch::onPointerDown() {
    if (isTouchDown) ItemTouch_CallBack(Config::MOUSE_ITEM_TYPE::MOUSE_UP_ASBUTTON);
}

void ZLItemTouch::onPointerTap() {
    if (!isTouchDown) ItemTouch_CallBack(Config::MOUSE_ITEM_TYPE::MOUSE_UP_ASBUTTON);
}

Collider& ZLItemTouch::collider() {
    return touchCollider2D ? *touchCollider2D : node().require<Collider>();
}

} // namespace nursery
