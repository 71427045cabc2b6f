#pragma once

#include <cstdint>
#include <span>
#include <string>

/// What the sound device is told. For the audio module only; without a device every call does nothing.
namespace nursery::audio::device {

/// Names one playing of a clip. Once that has ended or given way to another, calls with its name do nothing.
using VoiceId = std::uint64_t;

/// `gain` is from 0 to 1.
VoiceId play(const std::string& clipPath, bool loop, bool streamed, float gain);
void setGain(VoiceId voice, float gain);
void stop(VoiceId voice);
/// Starts the long clips that a worker has decoded since `play`.
void advance();
/// Whether a voice that is not streamed has begun and not yet ended.
bool isSounding(VoiceId voice);

/// Turns the whole mix down while it is too loud, and slowly up again, so that a pile of sounds does not clip.
class Limiter {
public:
    void process(std::span<float> samples);

private:
    float gain_ = 1;
};

} // namespace nursery::audio::device
