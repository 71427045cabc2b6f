#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/prefab.h"

namespace nursery {

/// A candy in flight. It ends in the basket, or bursts on the ground into little copies of itself.
class CandyBullet : public Component {
public:
    Ref<RigidBody> rib;
    Ref<SpriteRenderer> render;
    /// Holds a `ParticleSystem`.
    Prefab effectExplode;

    void Init(Sprite sprite);
    void Move(Vec2 start, Vec2 target, float offset);
    /// How fast `Move` throws it.
    static Vec2 ThrowVelocity(Vec2 start, Vec2 target, float offset);
    /// How far across a candy thrown so has come when it falls past the height `y`.
    float AcrossAt(Vec2 start, Vec2 velocity, float y) const;

    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(Collider& other) override;

private:
    /// It has touched a trigger since it was shot.
    bool isInit = false;
};

} // namespace nursery
