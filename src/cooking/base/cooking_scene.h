#pragma once

#include <initializer_list>

#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "feeding/finish/kitchen_scene.h"

namespace nursery {

using Effects = std::vector<Ref<ParticleSystem>>;

/// Switches each effect on and plays it.
void playAll(const Effects& effects);
void stopAll(const Effects& effects);
void hideAll(const Effects& effects);

/// The base of the cooking scenes. A recipe is a chain of steps: a prop is offered, a tap on it plays a clip, and the
/// end of that clip offers the next prop.
class CookingScene : public KitchenScene {
public:
    using KitchenScene::KitchenScene;

protected:
    using enum Config::TUT_HANDGUIDE;

    /// Switches a tap prop on.
    static void offer(Component& prop) { prop.node().setActive(true); }
    /// What every tap does: it clicks, switches its prop off and removes the hint hand.
    static void take(Component& prop);
    /// The same, with the step's sound.
    static void take(Component& prop, AudioType sound);
    static void hide(std::initializer_list<Ref<Component>> props);

    /// Plays effects after a delay, and as often as `times` asks again, two seconds apart.
    static Routine playAfter(float delay, Effects effects, int times = 1);
};

} // namespace nursery
