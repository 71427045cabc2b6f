#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

/// The one source of randomness: a seed and a list of touches replay a run exactly.
namespace nursery::dice {

void seed(std::uint64_t seed);

/// From 0 up to, but not reaching, 1.
float value();

/// A real number between the two.
float real(float low, float high);

/// A whole number from `low` to `high`, both included.
int between(int low, int high);

/// An index into `count` things.
inline int index(std::size_t count) {
    return between(0, int(count) - 1);
}

/// One element of a list.
template <class List>
decltype(auto) pick(const List& list) {
    if (std::empty(list)) throw std::logic_error("a pick from an empty list");
    return *std::next(std::begin(list), index(std::size(list)));
}

} // namespace nursery::dice
