/*
 * Switches lists of particle effects on, off or out of sight, and gives the cooking scenes their
 * shared reaction to a tap.
 */
#include "cooking/base/cooking_scene.h"

namespace nursery {

void playAll(const Effects& effects) {
    for (const Ref<ParticleSystem>& effect : effects) {
        effect->node().setActive(true);
        effect->play();
    }
}

void stopAll(const Effects& effects) {
    for (const Ref<ParticleSystem>& effect : effects) effect->stop();
}

void hideAll(const Effects& effects) {
    for (const Ref<ParticleSystem>& effect : effects) effect->node().setActive(false);
}

void CookingScene::take(Component& prop) {
    playClick();
    prop.node().setActive(false);
    hideHint();
}

void CookingScene::take(Component& prop, AudioType sound) {
    take(prop);
    playSound(sound);
}

void CookingScene::hide(std::initializer_list<Ref<Component>> props) {
    for (const Ref<Component>& prop : props) prop->node().setActive(false);
}

// Takes the list by value, so that the coroutine keeps its own copy across the waits.
Routine CookingScene::playAfter(float delay, Effects effects, int times) {
    for (int played = 0; played < times; ++played) {
        // With a delay of 1.6 and three rounds, the effects play about 1.6, 3.6 and 5.6 seconds
        // after the start.
        co_await seconds(played == 0 ? delay : 2);
        playAll(effects);
    }
}

} // namespace nursery
