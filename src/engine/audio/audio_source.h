#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace nursery {

/// Plays clips, in real time, while it is enabled on an active node.
class AudioSource : public Component {
public:
    explicit AudioSource(Clip clip = {}) : clip(std::move(clip)) {}

    /// What `play` plays, and whether over and over.
    Clip clip;
    bool loop = false;
    bool playOnEnable = false;
    /// From 0 to 1; it also changes what is playing.
    float volume = 1;
    /// The mixer group.
    std::string group{audio::soundGroup};

    /// Plays `clip` from its start, in place of what `play` played before.
    void play();
    /// Plays a clip once, over whatever is playing.
    void playOneShot(const Clip& oneShot);
    /// Stops the clip and the one-shots.
    void stop();
    /// Whether the clip or a one-shot is playing, by the clock: the same with and without a sound device.
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override { stop(); }
};

} // namespace nursery
