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
    /// Switches a tap prop on, and points at its marker if this hint has never been shown.
    void offer(Component& prop, Config::TUT_HANDGUIDE hint, const Node& marker);
    /// What every tap does: it clicks, switches its prop off and removes the hint hand.
    static void take(Component& prop);
    /// The same, with the step's sound.
    static void take(Component& prop, AudioType sound);
    static void hide(std::initializer_list<Ref<Component>> props);

    /// Plays an effect once after each of these times, counted from now.
    void playAfter(ParticleSystem& effect, std::initializer_list<float> delays);
};

} // namespace nursery
