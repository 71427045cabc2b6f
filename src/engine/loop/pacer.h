#pragma once

#include <chrono>

namespace nursery {

/// Turns the wall clock into fixed steps.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    /// After a longer hold-up the game goes on from where it was, rather than racing to catch up.
    static constexpr int mostSteps = 5;

    explicit Pacer(Clock::time_point start) : due_(start) {}

    /// How many steps have come due since the last call.
    int takeSteps(Clock::time_point now);

    /// When the next one will.
    Clock::time_point due() const { return due_; }

private:
    Clock::time_point due_;
};

} // namespace nursery
