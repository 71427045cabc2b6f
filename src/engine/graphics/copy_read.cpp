#include "engine/graphics/copy_read.h"

#include <array>
#include <cmath>

namespace nursery {
namespace {

/// The driver's quick logarithm: the exponent, and the mantissa taken as a straight line between its powers of two.
float quickLog2(float x) {
    int exponent = 0;
    const float mantissa = std::frexp(x, &exponent);
    return float(exponent - 1) + (mantissa * 2 - 1);
}

} // namespace

std::optional<int> copyRead(Vec2 perX, Vec2 perY, int smallest, float margin) {
    // By the rules, the longer of the two steps; the driver takes the largest of their four parts instead.
    const float longest = std::sqrt(std::max(glm::dot(perX, perX), glm::dot(perY, perY)));
    const Vec2 parts = glm::max(glm::abs(perX), glm::abs(perY));
    const float largestPart = std::max(parts.x, parts.y);
    if (largestPart <= 0) return 0;

    std::optional<int> copy;
    for (const float halvings : std::array{std::log2(longest), std::log2(largestPart), quickLog2(largestPart)}) {
        const float level = halvings + copyBias;
        // The nearest copy, which is the full size also where the picture is drawn larger than it.
        const int nearest = std::clamp(int(std::floor(level + 0.5f)), 0, smallest);
        for (int bound = 0; bound < smallest; ++bound)
            if (std::abs(level - (float(bound) + 0.5f)) < margin) return std::nullopt;
        if (copy && *copy != nearest) return std::nullopt;
        copy = nearest;
    }
    return copy;
}

std::optional<std::pair<Vec2, Vec2>> texelSteps(const Vertex& a, const Vertex& b, const Vertex& c, Vec2 texels,
                                                Vec2 pixelsPerUnit) {
    const Vec2 across = (b.position - a.position) * pixelsPerUnit, up = (c.position - a.position) * pixelsPerUnit;
    const Vec2 texelsAcross = (b.uv - a.uv) * texels, texelsUp = (c.uv - a.uv) * texels;
    const float determinant = across.x * up.y - across.y * up.x;
    if (std::abs(determinant) < 1e-6f) return std::nullopt;
    return std::pair{(texelsAcross * up.y - texelsUp * across.y) / determinant,
                     (texelsUp * across.x - texelsAcross * up.x) / determinant};
}

} // namespace nursery
