#pragma once

namespace nursery {

/// Advances the current run by some frames.
void stepFrames(int count = 1);

/// Advances it by the frames of some real time.
void stepSeconds(float seconds);

} // namespace nursery
