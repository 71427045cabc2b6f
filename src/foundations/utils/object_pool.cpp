/*
 * Hands out copies of prefabs and takes them back, so that a copy can be used again instead of
 * being built anew. A copy moves between two records: `spawnedObjects` while it is out, and its
 * prefab's waiting list in `pooledObjects` once recycled. Copies may also be destroyed elsewhere,
 * which leaves empty references behind, so the methods skip or purge these.
 */
#include "foundations/utils/object_pool.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace nursery {

ObjectPool& ObjectPool::instance() {
    // The reference empties when the pool is destroyed, so the lookup runs again and prefers an
    // existing pool to a new one.
    if (!_instance) _instance = World::current().find<ObjectPool>();
    if (!_instance) _instance = scenes::activeRoot().addChild("ObjectPool").add<ObjectPool>();
    return *_instance;
}

Node& ObjectPool::Spawn(const Prefab& prefab, Vec2 position, float rotation) {
    return Spawn(prefab, instance().node(), position, rotation);
}

Node& ObjectPool::Spawn(const Prefab& prefab, Node& parent, Vec2 position, float rotation) {
    ObjectPool& pool = instance();
    std::erase_if(pool.spawnedObjects, [](const Spawned& spawned) { return !spawned.copy; });
    // The copy is recorded before its handlers run, as they may recycle it.
    const auto handOut = [&](Node& copy) {
        copy.position = position;
        copy.rotation = rotation;
        pool.spawnedObjects.push_back({copy, prefab});
        copy.setActive(true);
    };

    auto& waiting = pool.pooledObjects[prefab];
    // Waiting copies destroyed meanwhile would otherwise be dereferenced below.
    std::erase(waiting, Ref<Node>());
    if (waiting.empty()) return prefab.instantiate(parent, handOut);
    Node& copy = *waiting.back();
    waiting.pop_back();
    copy.setParent(parent);
    handOut(copy);
    return copy;
}

// A copy found among the spawned ones is switched off and kept under the pool; any other,
// including one already waiting, is destroyed.
void ObjectPool::Recycle(const Ref<Node>& copy) {
    if (!copy) return;
    ObjectPool& pool = instance();
    Node& node = *copy;
    const auto spawned = std::find_if(pool.spawnedObjects.begin(), pool.spawnedObjects.end(),
                                      [&](const Spawned& entry) { return entry.copy == copy; });
    if (spawned == pool.spawnedObjects.end()) return node.destroy();
    // Copied out because erasing the entry ends the life of the prefab stored in it.
    const Prefab prefab = spawned->prefab;
    pool.spawnedObjects.erase(spawned);
    node.setActive(false);
    node.setParent(pool.node());
    pool.pooledObjects[prefab].emplace_back(node);
}

void ObjectPool::RecycleAll() {
    // Works on a snapshot, since Recycle erases from the list; the second check skips copies that
    // a handler recycled meanwhile.
    for (const Spawned& spawned : std::vector(instance().spawnedObjects))
        if (spawned.copy && IsSpawned(*spawned.copy)) Recycle(spawned.copy);
}

bool ObjectPool::IsSpawned(const Node& copy) {
    const auto& all = instance().spawnedObjects;
    return std::any_of(all.begin(), all.end(), [&](const Spawned& spawned) { return spawned.copy.get() == &copy; });
}

std::vector<Node*> ObjectPool::GetPooled(const Prefab& prefab) {
    std::vector<Node*> copies;
    for (const Ref<Node>& copy : instance().pooledObjects[prefab])
        if (copy) copies.push_back(copy.get());
    return copies;
}

std::vector<Node*> ObjectPool::GetSpawned(const Prefab& prefab) {
    std::vector<Node*> copies;
    for (const Spawned& spawned : instance().spawnedObjects)
        if (spawned.copy && spawned.prefab == prefab) copies.push_back(spawned.copy.get());
    return copies;
}

int ObjectPool::CountAllPooled() {
    int count = 0;
    for (const auto& [prefab, copies] : instance().pooledObjects) count += CountPooled(prefab);
    return count;
}

void ObjectPool::DestroyPooled(const Prefab& prefab) {
    for (Node* copy : GetPooled(prefab)) copy->destroy();
    instance().pooledObjects.erase(prefab);
}

void ObjectPool::DestroyAll(const Prefab& prefab) {
    // Recycled copies join the waiting ones, so the next call destroys both groups.
    for (Node* copy : GetSpawned(prefab)) Recycle(copy);
    DestroyPooled(prefab);
}

} // namespace nursery
