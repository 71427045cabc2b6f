#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace nursery {

class Camera;

/// A set of node layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask(0);

/// The mask of one layer; join masks with `|`.
constexpr LayerMask layerMask(int layer) {
    return LayerMask(1) << layer;
}

namespace physics {

inline constexpr Vec2 gravity{0, -9.81f};

/// The top-most collider at a point of the world, or null: by priority, then by what is drawn on top (the first
/// renderer on or below the collider's node, else above it), then the smaller.
Collider* raycast(Vec2 worldPoint, LayerMask layers = allLayers);

/// Every collider at the point, top-most first.
std::vector<Collider*> raycastAll(Vec2 worldPoint, LayerMask layers = allLayers);

/// The top-most mesh on the ray from a camera through a point of the screen, or null.
MeshCollider* raycastMeshes(const Camera& camera, Vec2 screenPosition, LayerMask layers = allLayers);

/// Every enabled collider on an active node, oldest first.
std::vector<Collider*> colliders();

/// The frame's phase: moves the dynamic bodies and reports contacts.
void advance();

} // namespace physics
} // namespace nursery
