#pragma once

#include <string>
#include <vector>

namespace nursery::audio {

/// A whole Ogg Vorbis file as interleaved stereo at a sample rate; empty if it cannot be read. Any thread may call it:
/// the mixer's own loader would lock the device, and with it the frame, for as long as it decodes.
std::vector<float> decodeVorbis(const std::string& file, int sampleRate);

} // namespace nursery::audio
