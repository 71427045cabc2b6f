#pragma once

#include <span>

#include "engine/graphics/png.h"
#include "engine/graphics/texture.h"

namespace nursery {

/// Where a texture's pixels are: still in their file, in memory, on the graphics device, or in several of these.
struct Texture::Storage {
    /// Has no bytes while nobody has asked for the pixels of `file`.
    Bitmap bitmap;
    std::filesystem::path file;
    /// Whether it has smaller copies, to be drawn small without shimmer.
    bool mipmapped = true;

    unsigned deviceId = 0;
    /// The device does not have the latest pixels.
    bool stale = true;

    /// Reads the file if need be. A bad one is recorded as a fault and is transparent.
    std::vector<std::uint8_t>& pixels();
};

/// Gives the device the latest pixels of each texture, reading files side by side. Needs an open display.
void uploadTextures(std::span<Texture* const> textures);

/// Takes every texture off the device, before the display closes.
void unloadTextures();

/// The content's textures that have a holder.
std::vector<TexturePtr> heldContentTextures();

/// What all living textures take on the device once they are there.
std::size_t textureBytes();

} // namespace nursery
