/*
 * Widens ink by laying shifted, weighted copies of the picture over it and keeping the strongest
 * value, since sums would overflow a byte.
 */
#include "engine/text/coverage.h"

#include <algorithm>
#include <cmath>

namespace nursery {

void Coverage::raise(int x, int y, std::uint8_t amount) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t& pixel = ink[std::size_t(y) * width + x];
    pixel = std::max(pixel, amount);
}

Coverage Coverage::spread(float radius) const {
    Coverage wide = *this;
    const int reach = int(std::ceil(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Out of 256, fading over one pixel at the rim: with radius 1 the pixel itself gets
            // 256, its side neighbours 128 and its corners 21.
            const int weight = int(256 * std::clamp(radius + 0.5f - std::hypot(float(dx), float(dy)), 0.0f, 1.0f));
            if (weight == 0) continue;
            // The bounds keep source and target inside; ink pushed past the edge is lost.
            for (int y = std::max(0, dy); y < std::min(height, height + dy); ++y) {
                const std::uint8_t* from = &ink[std::size_t(y - dy) * width];
                std::uint8_t* to = &wide.ink[std::size_t(y) * width];
                for (int x = std::max(0, dx), end = std::min(width, width + dx); x < end; ++x)
                    to[x] = std::max(to[x], std::uint8_t(from[x - dx] * weight >> 8));
            }
        }
    }
    return wide;
}

} // namespace nursery
