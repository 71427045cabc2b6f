#pragma once

#include <ctime>

namespace nursery::bench {

/// The milliseconds that some work takes by a clock: CLOCK_MONOTONIC, or the processor time of a thread or process.
template <class Work>
double millisecondsOf(clockid_t clock, Work&& work) {
    timespec start{}, end{};
    clock_gettime(clock, &start);
    work();
    clock_gettime(clock, &end);
    return double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_nsec - start.tv_nsec) / 1e6;
}

} // namespace nursery::bench
