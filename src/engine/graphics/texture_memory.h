#pragma once

#include <span>

#include "engine/graphics/texture.h"

/// Decides which textures are on the graphics device. What a frame draws is always there. The room that is left goes
/// to what was drawn lately, and then to what a scene holds for later; the rest stays in its files.
namespace nursery::textureMemory {

/// Only the pictures of two frames in a row can take more than this. A fine screen has half as much again.
inline constexpr std::size_t roomInBytes = std::size_t(24) << 20;

/// Gives the device the latest pixels of textures that are about to be drawn. Needs an open display.
void require(std::span<const TexturePtr> textures);

/// Counts a texture as drawn in this frame, where it stays on screen from an earlier one.
void keep(const Texture& texture);

/// Ends a drawn frame, and goes on reading ahead on another thread.
void endFrame();

/// Frees the pictures that nothing holds any more; until then they stay while there is room, to be shown again.
void dropUnheld();

/// Takes one texture off the device, or all of them before the display closes.
void unload(Texture& texture);
void unloadAll();

/// What the textures on the device take.
std::size_t bytes();

} // namespace nursery::textureMemory
