/*
 * Answers point and bounds queries by way of the node's transform, and keeps the run's `Contacts`
 * informed: enabling adds the collider, disabling removes it, and destroying it ends its contacts
 * at once.
 */
#include "engine/physics/collider.h"

#include "engine/physics/contacts.h"
#include "engine/scene/world.h"

namespace nursery {

bool Collider::contains(Vec2 worldPoint) const {
    const Affine toWorld = node().toWorld();
    const Affine toLocal = toWorld.inverse();
    // A node scaled to nothing covers nothing.
    return toLocal.x != Vec2(0) && shape.contains(toLocal.point(worldPoint));
}

Rect Collider::worldBounds() const {
    return node().toWorld().bounds(shape.bounds);
}

void Collider::onEnable() {
    perRun<Contacts>().add(*this);
}

void Collider::onDisable() {
    perRun<Contacts>().remove(*this);
}

void Collider::onDestroy() {
    perRun<Contacts>().forget(*this);
}

} // namespace nursery
