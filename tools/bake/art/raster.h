#pragma once

#include "art/image.h"
#include "art/sheet.h"

namespace nursery::bake {

/// A sprite in pixels.
struct Picture {
    SpriteSource source;
    Image image;
    double pivotX = 0, pivotY = 0; ///< From the image's top left corner.
};

/// Draws every sprite of the sheet, cut to its box or else trimmed to its ink.
std::vector<Picture> rasterise(const Sheet& sheet);

} // namespace nursery::bake
