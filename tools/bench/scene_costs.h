#pragma once

#include <string>

#include "engine/base/math.h"

namespace nursery::bench {

/// What a scene costs in random play by a small and by a big baby, with all four fully dressed.
struct SceneCosts {
    /// Processor time of a logic step at the 99th percentile.
    double stepMs = 0;
    int drawCalls = 0;
    /// From asking for the scene until its first frame is drawn, with none of its pictures in memory; the best of
    /// three.
    double loadMs = 1e9;
    /// The same in processor time, summed over all threads, which holds on a busy machine too.
    double loadCpuMs = 1e9;
    /// The most that the device holds, the overlay of the scene's way in and out included.
    double textureMiB = 0;
    /// Processor time of the median drawn frame, summed over all threads.
    double frameMs = 0;

    bool withinBudget() const { return stepMs <= 1 && drawCalls <= 100 && loadMs <= 250 && textureMiB <= 48; }
};

/// Writes some of the frames into the folder `shots`, unless that is empty.
SceneCosts measureScene(const std::string& scene, Vec2 size, const std::string& shots);

/// Stores for each baby something to wear in every category.
void dressAllBabies();

} // namespace nursery::bench
