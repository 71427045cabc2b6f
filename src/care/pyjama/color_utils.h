#pragma once

#include "engine/graphics/texture.h"

/// Works on the pixels of textures, for saving a painted pyjama. Too slow for every frame.
namespace nursery::ColorUtils {

/// Makes every pixel one colour, and gives the same texture.
TexturePtr FloodFill(const TexturePtr& texture, Color color);

/// A new texture of that size, sampled bilinearly.
TexturePtr ScaleTexture(const Texture& source, int width, int height);

/// Lays `top` over `bottom`. Throws std::invalid_argument unless they are of one size.
void AlphaBlend(Texture& bottom, const Texture& top);

/// Makes `target` the background with the overlay pasted on it: centred, then moved by `offset` texture pixels and by
/// `position` screen pixels, of which the whole screen counts as `canvas` texture pixels.
void CombineTextures(Texture& target, const Texture& background, const Texture& overlay, Vec2 position, Vec2 offset,
                     Vec2 canvas);

/// A new texture of the same size, turned anticlockwise by so many degrees.
TexturePtr RotateImage(const Texture& texture, float angle);

/// A new texture, turned by a quarter.
TexturePtr RotateTexture90(const Texture& texture, bool clockwise);

} // namespace nursery::ColorUtils
