#include "engine/graphics/png.h"

#include <SDL_image.h>
#include <libpng/png.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace nursery {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::uint32_t longestSide = 8192;

SurfacePtr owned(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

void startCodec() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
}

std::uint8_t* rowFromBottom(const SDL_Surface& surface, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t(surface.h - 1 - y) * surface.pitch;
}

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
    startCodec();
    const SurfacePtr surface =
        owned(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32));
    const std::size_t rowBytes = std::size_t(bitmap.width) * 4;
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(rowFromBottom(*surface, y), &bitmap.bytes[y * rowBytes], rowBytes);

    std::string png;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &png;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) throw std::runtime_error(SDL_GetError());
    return png;
}

} // namespace nursery
