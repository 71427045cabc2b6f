#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace nursery {

/// Moves a run's dynamic bodies among its solid colliders. For the physics module only.
///
/// The nodes hold the truth: before each step Box2D is brought in line with them, and afterwards they with it.
class Dynamics : private b2ContactListener {
public:
    Dynamics();

    void add(RigidBody& body) { bodies_.push_back(&body); }
    void remove(const RigidBody& body);

    void step(float seconds);

private:
    /// Box2D's twin of a dynamic body, or of a solid collider that is not part of one.
    struct Twin {
        Ref<Component> original;
        b2Body* body;
        /// What its fixtures were made from.
        std::vector<Ref<Collider>> solids;
        Vec2 scale{0};
        bool used = false;
    };

    b2Body& mirror(Component& original, b2BodyType type, const std::vector<Ref<Collider>>& solids);
    void BeginContact(b2Contact* contact) override;

    b2World world_;
    std::vector<RigidBody*> bodies_;
    std::vector<Twin> twins_;
    std::vector<std::pair<Collider*, Collider*>> bumps_;
};

} // namespace nursery
