/*
 * Answers which colliders lie at a point, and drives the frame's movement and contact reports. The
 * queries share one pass that filters and sorts the entries held by the run's Contacts, and the
 * single-result forms take the front of its list. The frame phase steps Dynamics before Contacts
 * reports, so the reports come after the bodies have moved.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/contacts.h"
#include "engine/physics/dynamics.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace nursery::physics {
namespace {

/// What the child sees of a collider.
const Renderer* pictureOf(const Collider& collider) {
    // The list includes renderers that are switched off, so each is checked; the first live one in
    // tree order wins.
    for (const Renderer* renderer : collider.node().getAllInChildren<Renderer>())
        if (renderer->isActiveAndEnabled()) return renderer;
    return collider.node().getInParents<Renderer>();
}

// What the ordering compares, worked out once for each collider so that the sort need not search
// the tree again.
struct Hit {
    Collider* collider;
    const Renderer* picture;
    float area;

    // Two colliders without a picture count as having the same one, so their areas decide. A
    // collider with a picture beats one without.
    bool isOver(const Hit& other) const {
        if (collider->priority != other.collider->priority) return collider->priority > other.collider->priority;
        if (picture == other.picture) return area < other.area;
        return picture && (!other.picture || isDrawnOver(*picture, *other.picture));
    }
};

std::vector<Collider*> hitsAt(Vec2 point, LayerMask layers, bool meshes) {
    std::vector<Hit> hits;
    for (const auto& entry : perRun<Contacts>().entries()) {
        Collider& collider = *entry.collider;
        if (entry.isMesh != meshes || !(layers & layerMask(collider.node().layer)) || !collider.contains(point))
            continue;
        const Vec2 size = collider.worldBounds().size();
        hits.push_back({&collider, pictureOf(collider), size.x * size.y});
    }
    // Stable, so that colliders equal on every count keep the order of the entries.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.isOver(b); });
    std::vector<Collider*> found;
    for (const Hit& hit : hits) found.push_back(hit.collider);
    return found;
}

} // namespace

Collider* raycast(Vec2 worldPoint, LayerMask layers) {
    const auto hits = raycastAll(worldPoint, layers);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider*> raycastAll(Vec2 worldPoint, LayerMask layers) {
    return hitsAt(worldPoint, layers, false);
}

MeshCollider* raycastMeshes(const Camera& camera, Vec2 screenPosition, LayerMask layers) {
    // The camera is orthographic and the meshes are flat, so the ray meets them all at one point.
    const auto hits = hitsAt(camera.screenToWorld(screenPosition), layers, true);
    // The cast relies on `isMesh` entries holding a MeshCollider, as `hitsAt` has kept only those.
    return hits.empty() ? nullptr : static_cast<MeshCollider*>(hits.front());
}

std::vector<Collider*> colliders() {
    std::vector<Collider*> all;
    for (const auto& entry : perRun<Contacts>().entries()) all.push_back(entry.collider);
    return all;
}

void advance() {
    // While game time stands still, nothing moves and no contact is reported.
    if (gameTime::delta() <= 0) return;
    perRun<Dynamics>().step(gameTime::delta());
    perRun<Contacts>().report();
}

} // namespace nursery::physics
