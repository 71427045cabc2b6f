#include "foundations/sound/auto_play_sound.h"

#include "engine/scene/node.h"
#include "foundations/sound/sound_manager.h"

namespace nursery {

void AutoPlaySound::onEnable() {
    if (!audioSource) audioSource = node().add<AudioSource>();
    audioSource->group = SoundManager::Ins().sourceSound->group;
    audioSource->clip = clip;
    audioSource->loop = isLoop;
    // A source that comes later on the same node is not enabled yet.
    audioSource->playOnEnable = !audioSource->isActiveAndEnabled();
    if (!audioSource->playOnEnable) audioSource->play();
}

void AutoPlaySound::onDisable() {
    if (!audioSource) return;
    audioSource->playOnEnable = false;
    audioSource->stop();
}

} // namespace nursery
