#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "files.h"

namespace nursery::bake {

/// Pixels as cairo holds them: one ARGB word each, premultiplied.
struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    Image(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A cairo context that draws into the image.
Canvas canvasOn(Image& image);

/// Copies `from` to (x, y) and repeats its edge pixels `border` times around it, so that filtering finds no neighbour.
void paste(Image& onto, const Image& from, int x, int y, int border = 0);

/// Writes a PNG with straight alpha, in which clear pixels next to ink have the ink's colour.
void writePng(Image image, const fs::path& file);

} // namespace nursery::bake
