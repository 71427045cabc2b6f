/*
 * Moves pixels between cairo, other images and PNG files. Cairo draws straight into an image's
 * memory through a canvas, and pasting copies one image into another. Writing works on its own
 * copy, which it turns from premultiplied to straight alpha before libpng encodes it into a
 * string.
 */
#include "art/image.h"

#include <png.h>

#include <algorithm>

namespace nursery::bake {
namespace {

// Divides each colour by its alpha, rounding to nearest: 64 under alpha 128 gives (64 * 255 + 64)
// / 128 = 128. Clear pixels are skipped, as they would divide by zero.
void straighten(Image& image) {
    for (uint32_t& pixel : image.pixels) {
        const uint32_t alpha = pixel >> 24;
        if (alpha == 0 || alpha == 255) continue;
        uint32_t straight = alpha << 24;
        for (const int shift : {0, 8, 16})
            straight |= std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
        pixel = straight;
    }
}

void bleed(Image& image) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y) >> 24) continue;
            uint32_t mostOpaque = 0;
            for (int v = std::max(0, y - 1); v <= std::min(image.height - 1, y + 1); ++v) {
                for (int u = std::max(0, x - 1); u <= std::min(image.width - 1, x + 1); ++u) {
                    // Alpha is the top byte, so the largest word is the most opaque. Pixels filled
                    // in earlier keep alpha 0, so colour spreads by one pixel only.
                    mostOpaque = std::max(mostOpaque, image.at(u, v));
                }
            }
            if (mostOpaque >> 24) image.at(x, y) = mostOpaque & 0xffffff;
        }
    }
}

} // namespace

Canvas canvasOn(Image& image) {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            image.width, image.height, image.width * 4);
    Canvas canvas(cairo_create(surface), cairo_destroy);
    // The context holds its own reference to the surface, which borrows the pixels: the image must
    // outlive the canvas.
    cairo_surface_destroy(surface);
    return canvas;
}

void paste(Image& onto, const Image& from, int x, int y, int border) {
    for (int v = std::max(0, y - border); v < std::min(onto.height, y + from.height + border); ++v) {
        for (int u = std::max(0, x - border); u < std::min(onto.width, x + from.width + border); ++u) {
            onto.at(u, v) = from.at(std::clamp(u - x, 0, from.width - 1), std::clamp(v - y, 0, from.height - 1));
        }
    }
}

void writePng(Image image, const fs::path& file) {
    // This comes first, or bleeding would spread colours still darkened by their alpha.
    straighten(image);
    bleed(image);

    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep data, size_t size) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<char*>(data), size);
    };
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Flat colours compress well unfiltered, and unfiltered rows are the quickest to load.
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_compression_level(png, 4);
    png_write_info(png, info);
    // In little-endian memory an ARGB word lies as blue, green, red, alpha.
    png_set_bgr(png);
    for (int y = 0; y < image.height; ++y) png_write_row(png, reinterpret_cast<png_bytep>(&image.at(0, y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    writeFile(file, bytes);
}

} // namespace nursery::bake
