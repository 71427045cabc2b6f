#pragma once

#include <string_view>

namespace nursery::bake {

/// How long the tune in a MIDI file from abc2midi is as written, closing rests included.
double writtenSeconds(std::string_view midi);

} // namespace nursery::bake
