/*
 * Builds areas out of convex pieces and tests points against them. The makers pass their corner
 * lists to one function that adds the enclosing rectangle, which the point test tries before the
 * pieces. A sprite gives either a padded box, from its bounds alone, or strips read from the alpha
 * of its texture.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/sprite.h"

namespace nursery {
namespace {

constexpr float smallestTarget = 0.9f;
constexpr int circleCorners = 24;
constexpr float silhouetteCell = 0.04f;

/// Positive when the way from `a` through `b` to `c` turns left.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// A point is inside when it lies on the same side of every edge, so the corners may run either way
// round but must be convex. A point on an edge sets neither flag there and still counts as inside;
// a piece without area contains nothing.
bool pieceContains(const Shape::Piece& piece, Vec2 point) {
    bool left = false, right = false;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const float side = turn(piece[i], piece[(i + 1) % piece.size()], point);
        left |= side > 0;
        right |= side < 0;
    }
    return left != right;
}

Shape::Piece cornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

Shape shapeOf(std::vector<Shape::Piece> pieces) {
    if (pieces.empty()) return {};
    // Starts from a real corner, as starting from zero would draw the origin into the bounds.
    Rect bounds{pieces[0][0], pieces[0][0]};
    for (const auto& piece : pieces)
        for (const Vec2 corner : piece) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return {std::move(pieces), bounds};
}

} // namespace

Shape Shape::box(Vec2 size, Vec2 centre) {
    return shapeOf({cornersOf(Rect::around(centre, size))});
}

Shape Shape::circle(float radius, Vec2 centre) {
    // As corners, so that it follows an uneven scale like any other shape.
    Piece corners;
    for (int i = 0; i < circleCorners; ++i) {
        const float angle = 360 * radiansPerDegree * float(i) / circleCorners;
        corners.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return shapeOf({corners});
}

Shape Shape::around(const Sprite& sprite, float margin) {
    // A side of 0.5 with the default margin comes to 0.8 and is raised to 0.9; a side of 1 becomes
    // 1.3.
    return box(glm::max(sprite.bounds.size() + 2 * margin, Vec2(smallestTarget)), sprite.bounds.centre());
}

Shape Shape::silhouette(const Sprite& sprite) {
    if (!sprite) return {};
    const Texture& texture = *sprite.texture;
    // Rounded up, so that whole cells fill the sprite exactly: a side of 0.5 gives 12.5, hence 13
    // cells slightly smaller than `silhouetteCell`.
    const Vec2 cells = glm::max(glm::ceil(sprite.bounds.size() / silhouetteCell), Vec2(1));
    const auto covered = [&](int x, int y) {
        const Vec2 uv = sprite.uv.min + sprite.uv.size() * (Vec2(x, y) + 0.5f) / cells;
        const Vec2 pixel = uv * Vec2(texture.width(), texture.height());
        // The test of `x` comes first: it ends a run at the right edge before a pixel beyond it is
        // read.
        return x < int(cells.x) && texture.pixel(int(pixel.x), int(pixel.y)).a >= 0.5f;
    };
    const auto corner = [&](int x, int y) { return sprite.bounds.min + sprite.bounds.size() * Vec2(x, y) / cells; };

    std::vector<Piece> strips;
    for (int y = 0; y < int(cells.y); ++y) {
        for (int x = 0; x < int(cells.x); ++x) {
            // Joins neighbouring covered cells of a row into one rectangle: cells 3 to 5 give a
            // strip from corner 3 to corner 6. The loop's own step then skips cell 6, already
            // known to be uncovered.
            const int first = x;
            while (covered(x, y)) ++x;
            if (x > first) strips.push_back(cornersOf({corner(first, y), corner(x, y + 1)}));
        }
    }
    return shapeOf(std::move(strips));
}

bool Shape::contains(Vec2 point) const {
    return bounds.contains(point) &&
           std::any_of(pieces.begin(), pieces.end(), [&](const Piece& piece) { return pieceContains(piece, point); });
}

} // namespace nursery
