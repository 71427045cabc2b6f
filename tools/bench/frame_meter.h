#pragma once

#include <fmt/core.h>

#include <ctime>

namespace nursery::bench {

/// Counts what a program in a window spends, from its own side: processor time over all its threads, wall time, the
/// frames it shows and the frames that came due too late to be shown.
class FrameMeter {
public:
    void start() {
        cpuStart_ = seconds(CLOCK_PROCESS_CPUTIME_ID);
        wallStart_ = seconds(CLOCK_MONOTONIC);
        shown_ = late_ = due_ = 0;
    }

    void frame(bool shown, int late) {
        shown_ += shown;
        late_ += late;
        due_ += 1 + late;
    }

    double elapsed() const { return seconds(CLOCK_MONOTONIC) - wallStart_; }

    /// One line, which the benchmark reads: "cores C shown F late L".
    void print() const {
        const double wall = elapsed();
        fmt::print("cores {:.3f} shown {:.2f} late {:.4f}\n", (seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart_) / wall,
                   shown_ / wall, due_ ? double(late_) / due_ : 0.0);
    }

private:
    static double seconds(clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
    }

    double cpuStart_ = 0, wallStart_ = 0;
    long shown_ = 0, late_ = 0, due_ = 0;
};

} // namespace nursery::bench
