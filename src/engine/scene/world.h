#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace nursery {

/// One run of the game: its scenes' trees, the life cycle of all that is in them, and each module's state.
/// There is one at a time; tests make one after another, as a player restarts the game.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();

    /// The roots of the open scenes, oldest first, and last the persistent one.
    const std::vector<Node*>& roots() const { return roots_; }
    /// Holds what outlives the scenes.
    Node& persistentRoot() const { return *roots_.back(); }

    /// Makes the root of a scene. It is inactive, and not among the roots, until it is opened.
    Node& buildRoot(std::string name, const Builder& build);
    void openRoot(Node& root);

    /// The first component of a type in any open scene, or null.
    template <class T>
    T* find() const {
        for (const Node* root : roots_)
            if (T* match = root->getInChildren<T>()) return match;
        return nullptr;
    }

    /// Every node, active or not.
    int countNodes() const;

    /// The frame's phases that belong to components.
    void runStarts();
    void runUpdates();
    void destroyDoomed();

    /// Has `end` called when the run ends, after its nodes are gone; the last one given is called first.
    void atEnd(void (*end)()) { endings_.push_back(end); }

private:
    friend class Component;
    friend class Node;

    static void end(const std::vector<Component*>& components);

    std::vector<Node*> roots_, heldRoots_; ///< Owned.
    std::vector<Ref<Component>> live_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<void (*)()> endings_;
};

/// The run's one `T`: made on first use, and destroyed when the run ends.
template <class T>
T& perRun() {
    static T* state = nullptr;
    if (!state) {
        state = new T;
        World::current().atEnd([] { delete std::exchange(state, nullptr); });
    }
    return *state;
}

/// At namespace scope, beside static fields: gives them their first values again whenever a run begins.
struct ResetEachRun {
    explicit ResetEachRun(void (*reset)());
};

} // namespace nursery
