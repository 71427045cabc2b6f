/*
 * Counts the fixed steps that have come due: at 2.5 steps past due_ it gives 3.
 */
#include "engine/loop/pacer.h"

#include "engine/scene/time.h"

namespace nursery {

int Pacer::takeSteps(Clock::time_point now) {
    constexpr auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(gameTime::step));
    if (now < due_) return 0;
    const std::int64_t steps = (now - due_) / step + 1;
    // Moves on by the full count, so steps above mostSteps are dropped, not owed.
    due_ += steps * step;
    return int(std::min<std::int64_t>(steps, mostSteps));
}

} // namespace nursery
