/*
 * Keeps a list of voices, one for each playing that the device was asked for, and steers the
 * device by their ids. `start` adds a voice whose end is reckoned from the clock, and the stop
 * calls silence and drop voices by source. `advance` first clears out voices whose source is gone
 * or inactive and those long ended, then passes the present volumes on. The functions in `audio`
 * reach the same mixer through `perRun<Mixer>()`.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/faults.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/content.h"

namespace nursery {
namespace {

constexpr std::size_t startsKept = 4096;
constexpr float silentDecibels = -80;
/// How long the device may lag behind the clock; so long a finished sound can still be stopped or turned down.
constexpr double deviceLag = 0.5;

float gainOf(const AudioSource& source) {
    const float decibels = std::min(audio::groupVolume(source.group), 0.0f);
    return decibels <= silentDecibels ? 0 : source.volume * std::pow(10.0f, decibels / 20);
}

} // namespace

bool Mixer::Voice::isPlaying() const {
    return manner == Manner::Loop || gameTime::realNow() < ends;
}

void Mixer::start(AudioSource& source, const Clip& clip, Manner manner) {
    // Not `isActiveAndEnabled`: a neighbour's enable handler may play it before its own has run.
    if (!clip || !source.isEnabled() || !source.node().isActiveInTree()) return;
    // Noted before the twin check, so a copy that is dropped below still counts as started.
    started.push_back(clip.path);
    if (started.size() > startsKept) started.pop_front();
    if (const auto* entry = content::findClip(clip.path); entry && manner == Manner::Loop && !entry->loops)
        faults::missing("loop", clip.path);

    // Copies that start together are only one louder sound.
    const double now = gameTime::realNow();
    // The times are compared exactly, so only starts that read the same clock value are twins.
    const auto isTwin = [&](const Voice& voice) {
        return voice.source.get() == &source && voice.begins == now && voice.path == clip.path;
    };
    if (manner == Manner::OneShot && std::any_of(voices_.begin(), voices_.end(), isTwin)) return;

    const bool streamed = source.group == audio::musicGroup && manner != Manner::OneShot;
    const auto id = audio::device::play(clip.path, manner == Manner::Loop, streamed, gainOf(source));
    voices_.push_back({source, manner, clip.path, now, now + clip.seconds, id});
}

template <class Which>
void Mixer::stop(Which which) {
    // The device is told first, because erasing a voice loses its id. `which` runs twice for a
    // voice and must answer the same both times.
    for (const Voice& voice : voices_)
        if (which(voice)) audio::device::stop(voice.id);
    std::erase_if(voices_, which);
}

void Mixer::stopOwnClip(const AudioSource& source) {
    stop([&](const Voice& voice) { return voice.source.get() == &source && voice.manner != Manner::OneShot; });
}

void Mixer::stopAll(const AudioSource& source) {
    stop([&](const Voice& voice) { return voice.source.get() == &source; });
}

bool Mixer::isPlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& voice) { return voice.source.get() == &source && voice.isPlaying(); });
}

void Mixer::advance() {
    // Must come before the volumes are passed on, since that loop dereferences `source` unchecked.
    stop([](const Voice& voice) { return !voice.source || !voice.source->isActiveAndEnabled(); });
    // A clip of 2 seconds begun at 10 stays listed until the clock passes 12.5, though `isPlaying`
    // is false from 12 on.
    std::erase_if(
        voices_, [](const Voice& voice) { return !voice.isPlaying() && gameTime::realNow() > voice.ends + deviceLag; });
    for (const Voice& voice : voices_) audio::device::setGain(voice.id, gainOf(*voice.source));
    audio::device::advance();
}

namespace audio {

void setGroupVolume(std::string_view group, float decibels) {
    perRun<Mixer>().decibels[std::string(group)] = decibels;
}

float groupVolume(std::string_view group) {
    const auto& decibels = perRun<Mixer>().decibels;
    const auto found = decibels.find(group);
    return found == decibels.end() ? 0 : found->second;
}

std::vector<std::string> takeStartedClips() {
    const auto started = std::exchange(perRun<Mixer>().started, {});
    return {started.begin(), started.end()};
}

void advance() {
    perRun<Mixer>().advance();
}

} // namespace audio
} // namespace nursery
