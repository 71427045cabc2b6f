#pragma once

#include <string_view>

#include "sound/synth.h"

namespace nursery::bake {

/// How a ready-made sound fills a loop.
enum class Flow {
    Once,  ///< It happens once, at its own length.
    Beats, ///< It repeats all through.
    Steady ///< It goes on all through, and has no beginning or end of its own.
};

/// A ready-made sound, with the length and the rate that it has unless a recipe gives others.
struct Generator {
    std::string_view name;
    Samples (*make)(Synth&);
    Flow flow;
    double len;
    double rate = 0; ///< 0 for a sound without a rate.
};

/// Nothing for an unknown name.
const Generator* findGenerator(std::string_view name);

} // namespace nursery::bake
