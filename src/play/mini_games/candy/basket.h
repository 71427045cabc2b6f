#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/prefab.h"

namespace nursery::MiniGame2 {

/// The basket that catches candies.
class Basket : public Component {
public:
    Ref<ParticleSystem> eff;
    /// Flies to the score.
    Prefab effectEat;
    /// For the basket's looks.
    Event<> onEat;

    void EatCandy();
    void Move(Vec2 position) { node().setWorldPosition(position); }
};

} // namespace nursery::MiniGame2
