/*
 * Steps the current run by whole frames, rounding seconds to the nearest number of them.
 */
#include "support/frames.h"

#include <cmath>

#include "engine/loop/frame.h"
#include "engine/scene/time.h"

namespace nursery {

void stepFrames(int count) {
    for (int i = 0; i < count; ++i) stepFrame();
}

void stepSeconds(float seconds) {
    stepFrames(int(std::lround(seconds / gameTime::step)));
}

} // namespace nursery
