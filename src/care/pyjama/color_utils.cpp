/*
 * Builds and blends textures pixel by pixel. ScaleTexture, RotateImage and RotateTexture90 give
 * generate a function that yields the colour for each new pixel, and leave their source alone.
 * FloodFill, AlphaBlend and CombineTextures write into a texture they are given.
 */
#include "care/pyjama/color_utils.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/graphics/camera.h"

namespace nursery::ColorUtils {
namespace {

template <class ColorAt>
TexturePtr generate(int width, int height, ColorAt colorAt) {
    TexturePtr texture = Texture::create(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture->setPixel(x, y, colorAt(x, y));
    return texture;
}

Color sample(const Texture& texture, float x, float y) {
    // The position must lie inside the texture. At x = 2.25 pixel 3 weighs 0.25 and pixel 2 the
    // rest. In the last column or row the neighbour is the pixel itself, so nothing beyond the
    // edge is read.
    const int left = int(x), bottom = int(y);
    const int right = std::min(left + 1, texture.width() - 1), top = std::min(bottom + 1, texture.height() - 1);
    const auto along = [&](int row) {
        return mix(texture.pixel(left, row), texture.pixel(right, row), x - float(left));
    };
    return mix(along(bottom), along(top), y - float(bottom));
}

Color over(Color top, Color bottom) {
    // Half-opaque over half-opaque gives an alpha of 0.75, in which the top colour weighs 0.5 /
    // 0.75, or two thirds. An alpha of zero is handled apart, as it cannot be a divisor.
    const float alpha = top.a + bottom.a * (1 - top.a);
    return alpha > 0 ? mix(bottom, top, top.a / alpha).withAlpha(alpha) : Color{0, 0, 0, 0};
}

} // namespace

TexturePtr FloodFill(const TexturePtr& texture, Color color) {
    texture->setPixel(0, 0, color);
    auto& bytes = texture->editPixels();
    // The first pixel's four bytes are repeated through the rest: byte 9 copies byte 1. The
    // texture needs at least one pixel.
    for (std::size_t i = 4; i < bytes.size(); ++i) bytes[i] = bytes[i % 4];
    return texture;
}

TexturePtr ScaleTexture(const Texture& source, int width, int height) {
    // Source pixels per new pixel: from 50 to 100 wide the step is 0.5, so the last x, 99, reads
    // at 49.5, still inside the source.
    const Vec2 step = Vec2(source.width(), source.height()) / Vec2(width, height);
    return generate(width, height, [&](int x, int y) { return sample(source, float(x) * step.x, float(y) * step.y); });
}

void AlphaBlend(Texture& bottom, const Texture& top) {
    if (bottom.width() != top.width() || bottom.height() != top.height())
        throw std::invalid_argument("AlphaBlend only works with two equal sized images");
    for (int y = 0; y < top.height(); ++y)
        for (int x = 0; x < top.width(); ++x) bottom.setPixel(x, y, over(top.pixel(x, y), bottom.pixel(x, y)));
}

void CombineTextures(Texture& target, const Texture& background, const Texture& overlay, Vec2 position, Vec2 offset,
                     Vec2 canvas) {
    const glm::ivec2 size(background.width(), background.height()), pasted(overlay.width(), overlay.height());
    if (&target != &background)
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) target.setPixel(x, y, background.pixel(x, y));

    // A 100 wide overlay on a 300 wide background starts at 100. A position of 50 on a screen 1000
    // wide, with a canvas of 2000, adds another 100.
    const glm::ivec2 start = (size - pasted) / 2 + glm::ivec2(offset + glm::trunc(position * canvas / screen::size()));
    // Crops an overlay that sticks out: with a start of -20 the loop begins at 0 and reads the
    // overlay from its pixel 20.
    const glm::ivec2 first = glm::max(start, 0), end = glm::min(start + pasted, size);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Color color = overlay.pixel(x - start.x, y - start.y);
            if (color.a > 0) target.setPixel(x, y, mix(background.pixel(x, y), color, color.a));
        }
    }
}

TexturePtr RotateImage(const Texture& texture, float angle) {
    const double radians = angle * 0.017453292519943295, sine = std::sin(radians), cosine = std::cos(radians);
    const int midX = texture.width() / 2, midY = texture.height() / 2;
    return generate(texture.width(), texture.height(), [&](int x, int y) {
        // Works backwards from each new pixel to its source, so the turned picture gets no holes.
        // At 90 degrees the pixel just right of the middle reads the one just below it.
        const int dx = x - midX, dy = y - midY;
        return texture.pixel(int(sine * dy + cosine * dx + midX), int(cosine * dy - sine * dx + midY));
    });
}

TexturePtr RotateTexture90(const Texture& texture, bool clockwise) {
    const int width = texture.width(), height = texture.height();
    return generate(height, width, [&](int x, int y) {
        // A 4 by 2 source becomes 2 by 4; clockwise, the new pixel (0, 0) comes from (3, 0).
        return clockwise ? texture.pixel(width - 1 - y, x) : texture.pixel(y, height - 1 - x);
    });
}

} // namespace nursery::ColorUtils
