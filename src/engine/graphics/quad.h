#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "engine/graphics/batch.h"

namespace nursery {

/// The two triangles of four corners that go round.
inline constexpr std::array<std::uint16_t, 6> quadIndices{0, 1, 2, 0, 2, 3};

/// A sprite's corners, anticlockwise from the bottom left.
inline std::array<Vertex, 4> quadOf(const Sprite& sprite, const Affine& toWorld, Color tint) {
    const Rect &at = sprite.bounds, &uv = sprite.uv;
    return {{{toWorld.point(at.min), uv.min, tint},
             {toWorld.point({at.max.x, at.min.y}), {uv.max.x, uv.min.y}, tint},
             {toWorld.point(at.max), uv.max, tint},
             {toWorld.point({at.min.x, at.max.y}), {uv.min.x, uv.max.y}, tint}}};
}

/// The smallest rectangle round the vertices' positions, or round another of their points.
inline Rect boundsOf(std::span<const Vertex> vertices, Vec2 Vertex::*member = &Vertex::position) {
    Rect bounds{vertices[0].*member, vertices[0].*member};
    for (const Vertex& vertex : vertices)
        bounds = {glm::min(bounds.min, vertex.*member), glm::max(bounds.max, vertex.*member)};
    return bounds;
}

/// Empty, at the corner of `a` nearest `b`, where they do not overlap.
inline Rect intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

inline float areaOf(const Rect& rect) {
    return rect.size().x * rect.size().y;
}

/// Whether triangles can show anything: some of them is in `view`, and not all of them is transparent.
inline bool isVisible(std::span<const Vertex> vertices, const Rect& view) {
    return !vertices.empty() &&
           std::any_of(vertices.begin(), vertices.end(), [](const Vertex& vertex) { return vertex.color.a > 0; }) &&
           areaOf(intersection(boundsOf(vertices), view)) > 0;
}

} // namespace nursery
