#pragma once

#include "engine/audio/audio_source.h"

namespace nursery {

/// Plays a clip as an effect for as long as its node is active.
class AutoPlaySound : public Component {
public:
    explicit AutoPlaySound(Clip clip = {}, bool isLoop = false) : clip(std::move(clip)), isLoop(isLoop) {}

    Clip clip;
    bool isLoop;
    /// Added to the node if none is given.
    Ref<AudioSource> audioSource;

    void onEnable() override;
    void onDisable() override;
};

} // namespace nursery
