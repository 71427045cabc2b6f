/*
 * Cuts the same shares off the sprite's uv and bounds, so the picture is trimmed rather than
 * squeezed; negative shares count as zero, and nothing is drawn where opposite cuts meet.
 */
#include "engine/graphics/clipped_sprite.h"

#include "engine/graphics/batch.h"

namespace nursery {

void ClippedSprite::draw(Batch& batch, const Affine& toWorld) {
    const Vec2 from = glm::max(Vec2(clipLeft, clipDown), 0.0f), to = 1.0f - glm::max(Vec2(clipRight, clipUp), 0.0f);
    if (from.x >= to.x || from.y >= to.y) return;
    const auto cut = [&](const Rect& whole) {
        return Rect{whole.min + whole.size() * from, whole.min + whole.size() * to};
    };
    batch.sprite({.texture = sprite.texture, .uv = cut(sprite.uv), .bounds = cut(sprite.bounds)}, toWorld, color,
                 material.get());
}

} // namespace nursery
