/*
 * Drags a prop by pointer events, while trigger events track whether it overlaps a collider tagged
 * as the open mouth. The press stores the start and the grip that the later events rely on. The
 * release turns a current overlap into a result that the next press clears.
 */
#include "foundations/props/zl_item_drag.h"

#include "engine/graphics/camera.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace nursery {
namespace {

constexpr const char* openMouthTag = "MouthOpen";

} // namespace

void ZLItemDrag::onCreate() {
    dragCillider2D = node().get<Collider>();
}

void ZLItemDrag::onPointerDown() {
    origin_Pos = node().worldPosition();
    // Keeps the grip: a prop at (3, 2) pressed at (2, 2) stays (1, 0) from the finger.
    offset = origin_Pos - pointerInWorld();
    isCheckMouseUp = false;
    isCheckMouseDown = true;
}

void ZLItemDrag::onPointerDrag() {
    if (isCheckMouseDown && collider().isEnabled()) node().setWorldPosition(pointerInWorld() + offset);
}

void ZLItemDrag::onPointerUp() {
    isCheckMouseDown = false;
    node().setWorldPosition(origin_Pos);
    if (isCheckCollison) isCheckMouseUp = true;
}

void ZLItemDrag::onTriggerEnter(Collider& other) {
    if (other.node().tag == openMouthTag) isCheckCollison = true;
}

void ZLItemDrag::onTriggerExit(Collider& other) {
    if (other.node().tag == openMouthTag) isCheckCollison = false;
}

Vec2 ZLItemDrag::pointerInWorld() {
    return Camera::main().screenToWorld(pointer::screenPosition() + Vec2(0, 1));
}

// The cached reference is empty until `onCreate` has run, hence the lookup.
Collider& ZLItemDrag::collider() {
    return dragCillider2D ? *dragCillider2D : node().require<Collider>();
}

} // namespace nursery
