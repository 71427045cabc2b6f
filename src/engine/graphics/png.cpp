#include "engine/graphics/png.h"

#include <libpng/png.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace nursery {
namespace {

constexpr std::uint32_t longestSide = 8192;

} // namespace

Bitmap decodePng(std::string_view png) {
    // Straight into the bitmap: a surface in between would double the memory and much of the time that a load takes.
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) throw std::runtime_error("not a PNG");
    // A few damaged bytes must not make the decoder ask for gigabytes.
    if (std::max(image.width, image.height) > longestSide) throw std::runtime_error("the picture is too large");

    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap{int(image.width), int(image.height)};
    bitmap.bytes.resize(std::size_t(bitmap.width) * bitmap.height * 4);
    const int rowsFromBottom = -4 * bitmap.width;
    if (!png_image_finish_read(&image, nullptr, bitmap.bytes.data(), rowsFromBottom, nullptr))
        throw std::runtime_error(image.message);
    return bitmap;
}

std::string encodePng(const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(bitmap.width),
                    .height = png_uint_32(bitmap.height),
                    .format = PNG_FORMAT_RGBA};
    const std::unique_ptr<png_image, decltype(&png_image_free)> writing(&image, png_image_free);
    const int rowsFromBottom = -4 * bitmap.width;
    // Once to learn the size, once to write.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, bitmap.bytes.data(), rowsFromBottom, nullptr))
        throw std::runtime_error(image.message);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, bitmap.bytes.data(), rowsFromBottom, nullptr))
        throw std::runtime_error(image.message);
    png.resize(size);
    return png;
}

} // namespace nursery
