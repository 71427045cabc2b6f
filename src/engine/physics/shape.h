#pragma once

#include <vector>

#include "engine/base/math.h"

namespace nursery {

struct Sprite;

/// An area in a node's own space, in world units, made of convex pieces.
struct Shape {
    /// The corners of a convex piece, in order.
    using Piece = std::vector<Vec2>;

    std::vector<Piece> pieces;
    Rect bounds;

    static Shape box(Vec2 size, Vec2 centre = Vec2(0));
    static Shape circle(float radius, Vec2 centre = Vec2(0));
    /// A box around a sprite with a margin, and never too small for a child's finger.
    static Shape around(const Sprite& sprite, float margin = 0.15f);
    /// What a sprite covers, to within a few pixels. It reads the picture, so keep it for shapes that must be exact.
    static Shape silhouette(const Sprite& sprite);

    bool contains(Vec2 point) const;
};

} // namespace nursery
