#pragma once

#include <string>
#include <vector>

namespace nursery::bench {

/// Starts `nursery` itself several times, and prints how long its first picture takes and what it holds at the title.
void reportStart();

/// Runs the game as `nursery` does, with a window and sound, but touched at random and sent from scene to scene as
/// fast as it goes. Prints its memory, so it needs a process that has done nothing else.
void reportTour(const std::vector<std::string>& scenes);

} // namespace nursery::bench
