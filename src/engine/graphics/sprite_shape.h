#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/storage/content.h"

namespace nursery {

/// Triangles over a part of a sprite, their corners as shares of its width and height from its bottom left.
struct SpriteMesh {
    std::vector<Vec2> points;
    std::vector<std::uint16_t> indices;
};

/// A sprite's bands as triangles, or the whole sprite with the same corners along its edges. Where two bands meet,
/// each has a corner at every point where either one's runs begin or end, so that they share every edge between them
/// whole and no pixel is drawn twice or left out. The whole sprite has corners where the bands' runs begin and end, so
/// that along the sprite's edges both decide alike which pixels the edge takes, to the last fraction of a pixel.
SpriteMesh meshOf(std::span<const content::Band> bands, Vec2 size, bool whole = false);

/// Where a sprite may show anything, and the same whole.
struct SpriteMeshes {
    SpriteMesh trimmed, whole;
};

/// A sprite's shapes: at any size, and at its full size or larger. Empty meshes are the sprite's rectangle.
struct SpriteShape {
    SpriteMeshes anySize, fullSize;
};

/// The meshes of a sprite of `size` pixels whose shape is `bands`.
SpriteMeshes meshesOf(std::span<const content::Band> bands, Vec2 size);

} // namespace nursery
