#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace nursery::bench {

/// What a program costs in a real window, over some seconds of play.
struct WindowCosts {
    /// Processor time of all its threads over wall time.
    double cores = 0;
    /// Frames put on screen each second.
    double framesShown = 0;
    /// Of the frames that were due, the share that came too late and was left out.
    double late = 0;
};

/// Shows `scene` in a window of `size`, played at random in time with the clock, and prints its costs.
void playInWindow(const std::string& scene, Vec2 size, double seconds);

/// Measures every scene at every size against the floor program, alternately and several times, and prints the medians.
void reportWindows(const std::vector<std::string>& scenes, const std::vector<Vec2>& sizes, int rounds, double seconds);

} // namespace nursery::bench
