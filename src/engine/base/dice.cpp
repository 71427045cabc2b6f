#include "engine/base/dice.h"

namespace nursery::dice {
namespace {

std::uint64_t state = 0;

// SplitMix64. The standard distributions differ between libraries, and a seed must mean the same everywhere.
std::uint64_t next() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

} // namespace

void seed(std::uint64_t seed) {
    state = seed;
}

float value() {
    return float(next() >> 40) / float(1 << 24);
}

float real(float low, float high) {
    return low + (high - low) * value();
}

int between(int low, int high) {
    if (high <= low) return low;
    return int(low + std::int64_t(next() % std::uint64_t(std::int64_t(high) - low + 1)));
}

} // namespace nursery::dice
