/*
 * Keeps a texture whose colour comes from the pattern at the same relative place and whose alpha
 * records how strongly each pixel has been brushed. While the pointer is held, each update joins
 * its last place to the present one and hands both to `stroke`, which works in the node's space.
 * The texture is made by the first stroke that reaches the sheet; before that, and after `clear`,
 * `draw` puts out nothing.
 */
#include "engine/paint/paint_surface.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/batch.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace nursery {
namespace {

/// The share of the brush's radius that paints at full strength.
constexpr float brushCore = 0.65f;

float distanceToLine(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 line = to - from;
    // A dot has `from` equal to `to`; the tiny floor avoids 0 / 0, and the result is the distance
    // to that point.
    const float along = glm::dot(point - from, line) / std::max(glm::dot(line, line), 1e-9f);
    return glm::distance(point, from + line * std::clamp(along, 0.0f, 1.0f));
}

std::uint8_t byteOf(float channel) {
    return std::uint8_t(std::lround(channel * 255));
}

} // namespace

void PaintSurface::stroke(Vec2 from, Vec2 to) {
    const Affine toLocal = node().toWorld().inverse();
    from = toLocal.point(from);
    to = toLocal.point(to);
    const Rect reach{glm::min(from, to) - brushRadius, glm::max(from, to) + brushRadius};
    if (!reach.overlaps(area_)) return;

    if (!picture_) {
        const Vec2 size = pattern ? Vec2(pattern->width(), pattern->height()) : area_.size() * pixelsPerUnit;
        picture_ = Sprite::of(Texture::create(std::max(int(size.x), 1), std::max(int(size.y), 1)));
        picture_.bounds = area_;
    }
    const Vec2 size(picture_.texture->width(), picture_.texture->height());
    const Vec2 pixelSize = area_.size() / size;
    const Vec2 patternScale = pattern ? Vec2(pattern->width(), pattern->height()) / size : Vec2(0);
    // Both corners are held inside the texture, so a stroke over the sheet's edge cannot index
    // past the pixels.
    const glm::ivec2 first = glm::max((reach.min - area_.min) / pixelSize, Vec2(0));
    const glm::ivec2 last = glm::min((reach.max - area_.min) / pixelSize, size - 1.0f);

    auto& pixels = picture_.texture->editPixels();
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            std::uint8_t* pixel = &pixels[4 * (std::size_t(y) * std::size_t(size.x) + x)];
            if (pixel[3] == 255) continue;
            const Vec2 middle = Vec2(x, y) + 0.5f;
            const float distance = distanceToLine(area_.min + middle * pixelSize, from, to);
            if (distance >= brushRadius) continue;
            const glm::ivec2 source = middle * patternScale;
            const Color paint = pattern ? pattern->pixel(source.x, source.y) : Color::white();
            // With a radius of 0.5, strength is 1 up to 0.325, a half at 0.4125 and 0 at the rim.
            const float strength = 1 - glm::smoothstep(brushCore * brushRadius, brushRadius, distance);
            pixel[0] = byteOf(paint.r);
            pixel[1] = byteOf(paint.g);
            pixel[2] = byteOf(paint.b);
            // Strokes do not add up: a pixel at 200 that is now given 90 stays at 200.
            pixel[3] = std::max(pixel[3], byteOf(paint.a * strength));
        }
    }
}

void PaintSurface::clear() {
    picture_ = {};
    lastPoint_.reset();
}

void PaintSurface::onUpdate() {
    // Forgetting the point makes the next press begin with a dot, not with a line from where the
    // last one ended.
    if (!paintable || !pointer::held() || pointer::isClaimed()) return lastPoint_.reset();
    const Vec2 point = pointer::worldPosition();
    if (lastPoint_ != point) stroke(lastPoint_.value_or(point), point);
    lastPoint_ = point;
}

void PaintSurface::draw(Batch& batch, const Affine& toWorld) {
    if (picture_) batch.sprite(picture_, toWorld);
}

} // namespace nursery
