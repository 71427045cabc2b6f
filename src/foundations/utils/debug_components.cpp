/*
 * Small components for trying things out in a scene: one logs trigger contacts, one fixes a
 * sorting order at start, and one drags its node by a flag that control events set and the frame
 * update reads.
 */
#include "foundations/utils/debug_components.h"

#include "engine/base/log.h"
#include "engine/graphics/renderer.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/ui/control.h"

namespace nursery {

void Test::onTriggerEnter(Collider& other) {
    if (other.node().tag == "Boat") logger::debug("{} touches a boat", node().name);
}

void TestSetSortingOrder::onStart() {
    node().require<Renderer>().sortingOrder = 12;
}

void TestDragButton::onCreate() {
    auto& control = node().require<Control>();
    control.onDown.add(this, [this] { isPressed_ = true; });
    control.onUp.add(this, [this] { isPressed_ = false; });
}

void TestDragButton::onUpdate() {
    if (isPressed_) node().setWorldPosition(pointer::worldPosition());
}

} // namespace nursery
