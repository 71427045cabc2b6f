/*
 * Keeps the run's clock: `advance` counts a frame and adds its scaled step to game time, while
 * real time is the frame count times the step, whatever the scale.
 */
#include "engine/scene/time.h"

#include "engine/scene/world.h"

namespace nursery::gameTime {
namespace {

struct Clock {
    long frame = 0;
    double now = 0;
    float scale = 1;
    float delta = step;
};

} // namespace

float delta() {
    return perRun<Clock>().delta;
}

double now() {
    return perRun<Clock>().now;
}

double realNow() {
    return double(frame()) * step;
}

long frame() {
    return perRun<Clock>().frame;
}

float scale() {
    return perRun<Clock>().scale;
}

void setScale(float scale) {
    perRun<Clock>().scale = scale;
}

void advance() {
    Clock& clock = perRun<Clock>();
    ++clock.frame;
    // The scale is read once here, so a change during a frame counts from the next; at 0.5, a
    // frame adds 1/120 s.
    clock.delta = step * clock.scale;
    clock.now += clock.delta;
}

} // namespace nursery::gameTime
