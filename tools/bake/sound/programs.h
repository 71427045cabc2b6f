#pragma once

#include <string>

#include "files.h"
#include "sound/samples.h"

// The programs that help to make sound. Each runs without a shell, and its complaint is thrown.
namespace nursery::bake {

/// A played score.
struct Performance {
    Samples sound;      ///< With the ringing after the last note.
    double seconds = 0; ///< As written.
};

/// Plays a tune in ABC notation on the General MIDI instruments; `room` from 0 to 1 adds reverberation.
Performance perform(const std::string& abc, double room);

/// What a chain of SoX effects makes from nothing, such as "synth 0.2 sine 400-800".
Samples synthesise(const std::string& effects);

/// `processed` brings its input to this peak, which leaves room for any effect.
constexpr double kProcessedPeak = 0.25;

/// The sound after a chain of SoX effects.
Samples processed(const Samples& sound, const std::string& effects);

/// The text as eSpeak says it, with its voice raised by the given ratio.
Samples speak(const std::string& text, const std::string& voice, double wordsPerMinute, double pitch);

void writeOgg(const Samples& sound, const fs::path& file);

} // namespace nursery::bake
