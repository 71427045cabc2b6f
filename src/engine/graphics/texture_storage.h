#pragma once

#include "engine/graphics/png.h"
#include "engine/graphics/texture.h"

namespace nursery {

/// The smallest of a picture's copies: smaller ones would blend the neighbours on an atlas page.
constexpr int lastMipmap = 2;

/// Where a texture's pixels are: still in their file, in memory, on the graphics device, or in several of these.
struct Texture::Storage {
    /// Has no bytes while nobody has asked for the pixels of `file`.
    Bitmap bitmap;
    std::filesystem::path file;
    /// Where the pixels lie in `file`, which may hold more of them around: its size, none where it is the bitmap's, and
    /// the bottom left corner of the part.
    glm::ivec2 fileSize{0}, fileCorner{0};
    /// Whether it has smaller copies, to be drawn small without shimmer.
    bool mipmapped = true;

    unsigned deviceId = 0;
    /// The device does not have the latest pixels.
    bool stale = true;
    /// Every pixel that the device has is opaque, so that what is behind it need not be read.
    bool opaque = false;
    /// The number of the last frame that showed it; 0 for none.
    std::uint64_t lastDrawn = 0;

    /// Which texture this is, never given to another in the same process; and how often its pixels have been edited.
    std::uint64_t serial = 0, edits = 0;

    /// Reads the file if need be. A bad one is recorded as a fault and is transparent.
    std::vector<std::uint8_t>& pixels();
};

/// The pixels of a content file; for a bad one, transparent pixels and the fault.
struct PictureFile {
    Bitmap bitmap;
    std::string fault;

    /// Just the part that the storage holds. Any thread may call it.
    static PictureFile read(const Texture::Storage& storage);
};

/// Whether the screen has more pixels than the design area, and so shows backgrounds from their full bake.
bool screenIsFine();

/// The content's textures that have a holder.
std::vector<TexturePtr> heldContentTextures();

} // namespace nursery
