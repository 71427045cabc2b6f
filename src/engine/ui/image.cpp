/*
 * Draws a sprite, or plain colour, into a node's rectangle. A whole, unsliced sprite goes out as
 * one placed quad. Sliced, partly filled or spriteless images become a grid of up to nine cells,
 * made from four cuts along each axis.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/graphics/batch.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"

namespace nursery {
namespace {

/// A grid line across one axis: where it lies in the node's space, and in the texture.
struct Cut {
    float at, uv;
};

/// Up to three spans along one axis, of which the outer ones are the border.
using Cuts = std::array<Cut, 4>;

// With a border of 20, an area from 0 to 100 and a 50 pixel sprite with uv 0 to 1, the cuts lie at
// 0, 20, 80 and 100 with uv 0, 0.4, 0.6 and 1. Without a border the outer spans are empty, and the
// sprite's size is not divided by.
Cuts cutsOf(const Rect& area, const Sprite& sprite, float border, int axis) {
    const float inset = std::min(border, area.size()[axis] / 2);
    const float uvInset = border > 0 ? border / sprite.nativeSize()[axis] * sprite.uv.size()[axis] : 0;
    return {{{area.min[axis], sprite.uv.min[axis]},
             {area.min[axis] + inset, sprite.uv.min[axis] + uvInset},
             {area.max[axis] - inset, sprite.uv.max[axis] - uvInset},
             {area.max[axis], sprite.uv.max[axis]}}};
}

/// Moves the cuts beyond the filled share onto its edge.
void keepShare(Cuts& cuts, float share) {
    // Half of those cuts ends at 50, in the middle span, where the uv is 0.5; the last two cuts
    // then both move there.
    const float at = glm::mix(cuts[0].at, cuts[3].at, share);
    const std::size_t span = at <= cuts[1].at ? 0 : at <= cuts[2].at ? 1 : 2;
    const float length = cuts[span + 1].at - cuts[span].at;
    const Cut edge{at, glm::mix(cuts[span].uv, cuts[span + 1].uv, length > 0 ? (at - cuts[span].at) / length : 0)};
    for (std::size_t i = span + 1; i < cuts.size(); ++i) cuts[i] = edge;
}

void drawGrid(Batch& batch, const Cuts& xs, const Cuts& ys, const Affine& toWorld, const TexturePtr& texture,
              Color color, const Material* material) {
    std::array<Vertex, 16> vertices;
    std::array<std::uint16_t, 54> indices;
    std::size_t count = 0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const int corner = y * 4 + x;
            vertices[corner] = {toWorld.point({xs[x].at, ys[y].at}), {xs[x].uv, ys[y].uv}, color};
            // The edge tests come first, since `x + 1` and `y + 1` would run past the cuts. Cells
            // without width or height, left by a missing border or a partial fill, add no
            // triangles.
            if (x == 3 || y == 3 || xs[x].at == xs[x + 1].at || ys[y].at == ys[y + 1].at) continue;
            // A step of 1 is the next column and 4 the next row, so each cell is two triangles
            // that share the diagonal from 0 to 5.
            for (const int step : {0, 1, 5, 0, 5, 4}) indices[count++] = std::uint16_t(corner + step);
        }
    }
    if (count > 0) batch.triangles(texture, vertices, std::span(indices).first(count), material);
}

} // namespace

void Image::setNativeSize() {
    UiRect::of(node()).setSize(sprite.nativeSize());
    // `Native` ignores the rectangle that was just sized.
    if (fit == Fit::Native) fit = Fit::Contain;
}

Rect Image::naturalArea() const {
    return {sprite.bounds.min * pixelsPerUnit, sprite.bounds.max * pixelsPerUnit};
}

Rect Image::drawnArea() const {
    if (fit == Fit::Native) return naturalArea();
    const Rect room = area();
    if (fit != Fit::Contain) return room;
    // The smaller factor fits both ways: a 200 by 100 sprite in a 100 by 100 room is drawn 100 by
    // 50.
    const Vec2 factors = room.size() / sprite.nativeSize();
    return Rect::around(room.centre(), sprite.nativeSize() * std::min(factors.x, factors.y));
}

void Image::draw(Batch& batch, const Affine& toWorld, Color tint) {
    tint = tint * color;
    if (tint.a <= 0 || fillAmount <= 0 || (!sprite && fit != Fit::Stretch)) return;
    const Rect drawn = drawnArea();
    if (sprite && fit != Fit::Sliced && fillAmount >= 1) {
        const Vec2 scale = drawn.size() / sprite.bounds.size();
        // The offset cancels the scaled `bounds.min`, so the sprite's lower corner lands on that
        // of the drawn area, wherever its pivot is.
        const Affine placed = Affine::of(drawn.min - sprite.bounds.min * scale, 0, scale);
        return batch.sprite(sprite, toWorld * placed, tint, material.get());
    }
    const Vec2 corner = fit == Fit::Sliced ? border : Vec2(0);
    Cuts xs = cutsOf(drawn, sprite, corner.x, 0), ys = cutsOf(drawn, sprite, corner.y, 1);
    // Only the horizontal cuts are shortened, so the fill grows from the left.
    if (fillAmount < 1) keepShare(xs, fillAmount);
    drawGrid(batch, xs, ys, toWorld, sprite.texture, tint, material.get());
}

} // namespace nursery
