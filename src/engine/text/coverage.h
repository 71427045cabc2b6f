#pragma once

#include <cstdint>
#include <vector>

namespace nursery {

/// How much ink each pixel holds, row by row from the top.
struct Coverage {
    Coverage(int width, int height) : width(width), height(height), ink(std::size_t(width) * height) {}

    int width, height;
    std::vector<std::uint8_t> ink;

    std::uint8_t at(int x, int y) const { return ink[std::size_t(y) * width + x]; }
    /// Inks a pixel at least this much; outside the picture nothing happens.
    void raise(int x, int y, std::uint8_t amount);
    /// A copy in which the ink has spread by a radius.
    Coverage spread(float radius) const;
};

} // namespace nursery
