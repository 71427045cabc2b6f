#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace nursery {

/// The body that a collider belongs to: the nearest live one on its node or above; or null.
RigidBody* bodyOf(const Collider& collider);

/// A run's live colliders, and the trigger contacts between them. For the physics module only.
class Contacts {
public:
    /// A live collider as the latest frame found it.
    struct Entry {
        Collider* collider;
        bool isMesh;
        bool placed = false;
        RigidBody* body = nullptr;
        Affine toWorld;
        /// How far the finger has carried it since the frame before.
        Vec2 carried{0};
        /// Around all that it has covered on the way.
        Rect reach;
    };

    const std::vector<Entry>& entries() const { return entries_; }

    void add(Collider& collider);
    /// Its contacts end in the next `report`.
    void remove(const Collider& collider);
    /// Ends its contacts at once, while the other side can still look at it.
    void forget(Collider& collider);

    /// Finds what overlaps, and calls the trigger handlers.
    void report();

private:
    struct Contact {
        Ref<Collider> a, b;
        /// One side has been switched off since it began.
        bool broken = false;
        /// Only passed through between two frames.
        bool passing = false;

        bool joins(const Collider* one, const Collider* other) const;
    };

    void place();
    std::vector<Contact> findTouching() const;
    bool isOpen(const Collider* one, const Collider* other) const;
    void end(const Contact& contact);

    std::vector<Entry> entries_;
    std::vector<Contact> open_;
    Vec2 lastPointer_{0};
    float lastPointerStep_ = 0;
};

} // namespace nursery
