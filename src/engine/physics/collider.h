#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace nursery {

/// An area that follows its node's transform, for the pointer, raycasts and contacts to find.
///
/// Two colliders report trigger contacts when at least one is a trigger and at least one has a `RigidBody` on its node
/// or above it. When one is disabled or deactivated, both hear the exit at the next frame's contacts.
class Collider : public Component {
public:
    explicit Collider(Shape shape = {}) : shape(std::move(shape)) {}

    Shape shape;
    /// Otherwise it is solid: dynamic bodies with solid colliders bump into it.
    bool isTrigger = true;
    /// Of several colliders at a point, the highest priority is hit; among equals, what is drawn on top.
    int priority = 0;

    bool contains(Vec2 worldPoint) const;
    /// The upright rectangle around it in the world.
    Rect worldBounds() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

/// A flat mesh for `physics::raycastMeshes` to hit. The pointer, point raycasts and contacts pass through it.
class MeshCollider : public Collider {
public:
    using Collider::Collider;
};

} // namespace nursery
