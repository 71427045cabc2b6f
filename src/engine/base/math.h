#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cstdint>

namespace nursery {

/// A point or direction. In the world and in the UI, y points up.
using Vec2 = glm::vec2;

/// Design pixels to the world unit.
inline constexpr float pixelsPerUnit = 100;

inline constexpr float radiansPerDegree = 0.017453292f;

/// An upright rectangle.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& r) const {
        return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
    }
};

/// A map of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine of(Vec2 position, float degrees, Vec2 scale);
    Vec2 point(Vec2 p) const { return x * p.x + y * p.y + origin; }
    Vec2 direction(Vec2 d) const { return x * d.x + y * d.y; }
    /// The map that applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {direction(inner.x), direction(inner.y), point(inner.origin)};
    }
    /// The way back. A map that collapses the plane sends everything back to the origin.
    Affine inverse() const;
    /// The upright rectangle around the mapped corners.
    Rect bounds(const Rect& rect) const;
};

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    static constexpr Color white() { return {}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    bool operator==(const Color&) const = default;
};

/// The colour a share `t` of the way from one to the other.
Color mix(Color from, Color to, float t);

/// Steps from `value` toward `target` by at most `step`.
float moveToward(float value, float target, float step);

} // namespace nursery
