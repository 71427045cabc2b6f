/*
 * Hands a node's sounds to the run's `Mixer` and keeps no playing state of its own. `play` first
 * stops the source's own clip, while one-shots are simply added on top.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/scene/world.h"

namespace nursery {

void AudioSource::play() {
    Mixer& mixer = perRun<Mixer>();
    mixer.stopOwnClip(*this);
    mixer.start(*this, clip, loop ? Mixer::Manner::Loop : Mixer::Manner::Once);
}

void AudioSource::playOneShot(const Clip& oneShot) {
    perRun<Mixer>().start(*this, oneShot, Mixer::Manner::OneShot);
}

void AudioSource::stop() {
    perRun<Mixer>().stopAll(*this);
}

bool AudioSource::isPlaying() const {
    return perRun<Mixer>().isPlaying(*this);
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

} // namespace nursery
