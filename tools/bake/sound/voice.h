#pragma once

#include <string>

#include "sound/synth.h"

namespace nursery::bake {

/// Sings a named phrase such as "giggle", or syllables written as SOUNDS:SECONDS:SEMITONES, as in "uau:.5:0,7,2".
/// The synth's `len` stretches the phrase unless it is 0. An `age` of 3 has a lower, larger voice than one of 1.
Samples babyVoice(Synth& synth, const std::string& phrase, double age);

} // namespace nursery::bake
