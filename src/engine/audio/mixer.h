#pragma once

#include <deque>
#include <map>

#include "engine/audio/audio_source.h"
#include "engine/audio/device.h"

namespace nursery {

/// What a run's sources are playing, by the clock, and how loud. For the audio module only.
class Mixer {
public:
    enum class Manner { Once, Loop, OneShot };

    std::map<std::string, float, std::less<>> decibels;
    std::deque<std::string> started;

    void start(AudioSource& source, const Clip& clip, Manner manner);
    void stopOwnClip(const AudioSource& source);
    void stopAll(const AudioSource& source);
    bool isPlaying(const AudioSource& source) const;

    /// Drops what has ended and passes the volumes on to the device.
    void advance();

private:
    struct Voice {
        Ref<AudioSource> source;
        Manner manner;
        std::string path;
        double begins, ends;
        audio::device::VoiceId id;

        bool isPlaying() const;
    };

    template <class Which>
    void stop(Which which);

    std::vector<Voice> voices_;
};

} // namespace nursery
