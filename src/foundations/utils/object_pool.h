#pragma once

#include <map>
#include <vector>

#include "engine/scene/prefab.h"

namespace nursery {

/// Keeps the scene's copies of prefabs that come and go often, such as bubbles and sparkles, for use again.
class ObjectPool : public Component {
public:
    /// The pool of the open scenes, made on first use.
    static ObjectPool& instance();

    /// An active copy, placed in its parent's space. Without a parent it goes under the pool, whose space is the world.
    static Node& Spawn(const Prefab& prefab, Vec2 position = Vec2(0), float rotation = 0);
    static Node& Spawn(const Prefab& prefab, Node& parent, Vec2 position = Vec2(0), float rotation = 0);

    /// The same, giving the copy's component of this type.
    template <class T, class... Place>
    static T& Spawn(const Prefab& prefab, Place&&... place) {
        Node& copy = Spawn(prefab, std::forward<Place>(place)...);
        return copy.require<T>();
    }

    /// Takes a copy back. What the pool has not handed out is destroyed.
    static void Recycle(const Ref<Node>& copy);
    static void RecycleAll();

    static bool IsSpawned(const Node& copy);
    static std::vector<Node*> GetPooled(const Prefab& prefab);
    static std::vector<Node*> GetSpawned(const Prefab& prefab);
    static int CountPooled(const Prefab& prefab) { return int(GetPooled(prefab).size()); }
    static int CountSpawned(const Prefab& prefab) { return int(GetSpawned(prefab).size()); }
    static int CountAllPooled();

    /// Destroys the waiting copies, and also those handed out.
    static void DestroyPooled(const Prefab& prefab);
    static void DestroyAll(const Prefab& prefab);

private:
    struct Spawned {
        Ref<Node> copy;
        Prefab prefab;
    };

    static inline Ref<ObjectPool> _instance;

    std::map<Prefab, std::vector<Ref<Node>>> pooledObjects;
    std::vector<Spawned> spawnedObjects;
};

} // namespace nursery
