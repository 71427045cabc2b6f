#pragma once

#include <array>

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

} // namespace nursery
