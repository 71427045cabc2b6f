/*
 * Turns a position in time into what a run shows. `seek` begins the run if need be, limits the
 * position, shows it and makes the calls, while `momentAt` splits a position into a loop and the
 * seconds into it.
 */
#include "engine/tween/tween_run.h"

#include <algorithm>
#include <cmath>

namespace nursery {
namespace {

/// Sums of frames fall a hair short of round times.
constexpr double slack = 1e-5;

} // namespace

void TweenRun::beginOnce() {
    if (!std::exchange(begun, true)) begin();
}

void TweenRun::seek(double to) {
    if (!isAlive()) return;
    beginOnce();
    const bool atEnd = !isEndless() && to >= length() - slack;
    to = atEnd ? length() : std::max(to, 0.0);
    const double from = std::exchange(position, to);
    show(from, to);
    if (isAlive()) onUpdate();
    if (!atEnd || !isAlive()) return;
    // Ended first, so that the call finds its target free.
    if (!sequence) ended = true;
    // Seeking back, or to the end a second time, doesn't complete it again.
    if (from < to) onComplete();
}

void TweenRun::rewind() {
    if (isAlive() && position != unstarted) show(std::exchange(position, unstarted), unstarted);
}

TweenRun::Moment TweenRun::momentAt(double at) const {
    if (at == unstarted) return {0, unstarted};
    // The very end belongs to the last loop: two loops of 3 seconds at 6 give loop 1 at 3, not
    // loop 2 at 0.
    if (!isEndless() && at >= length()) return {loops - 1, duration};
    if (duration <= 0) return {0, 0};
    const double loop = std::floor(at / duration);
    return {long(loop), std::max(at - loop * duration, 0.0)};
}

void TweenRun::applySpeed(float distance) {
    // Until now `duration` held the speed: 10 units at 4 a second take 2.5 seconds.
    if (speedBased) duration = duration > 0 ? distance / duration : 0;
}

void ProgressRun::show(double /*from*/, double to) {
    if (to == unstarted) return apply(0, 0);
    const auto [loop, time] = momentAt(to);
    const float share = duration > 0 ? std::min(float(time / duration), 1.0f) : 1;
    apply(runsBackward(loop) ? 1 - share : share, loopKind == Loop::Incremental ? float(loop) : 0);
}

} // namespace nursery
