#include "cooking/base/cooking_scene.h"

#include "foundations/utils/utils.h"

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

void CookingScene::offer(Component& prop, Config::TUT_HANDGUIDE hint, const Node& marker) {
    prop.node().setActive(true);
    showTouchHint(hint, marker);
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

void CookingScene::playAfter(ParticleSystem& effect, std::initializer_list<float> delays) {
    for (const float delay : delays)
        Nuvo::UtilsExtension::StartDelayMethod(*this, delay, [effects = Effects{effect}] { playAll(effects); });
}

} // namespace nursery
