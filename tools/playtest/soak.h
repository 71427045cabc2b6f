#pragma once

#include "playtest/playtest.h"

namespace nursery {

/// What came of a stretch of random play.
struct SoakReport {
    /// Content faults, thrown handlers and dead ends, each with its scene and time.
    std::vector<std::string> problems;
    /// How often each change of scene happened, as "Shower > WearShower".
    std::map<std::string, int> changes;
};

/// Lets a random player play for some real time, and checks now and then, and at the end, that it can still leave
/// the scene. Given a first scene, it is brought back there whenever it reaches the hub.
SoakReport soak(const PlaytestOptions& options, float seconds);

} // namespace nursery
