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

    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(Collider& other) override;

private:
    /// It has touched a trigger since it was shot.
    bool isInit = false;
};

} // namespace nursery
