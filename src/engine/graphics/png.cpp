#include "engine/graphics/png.h"

#include <SDL_image.h>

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

/// A few damaged bytes must not make the decoder ask for gigabytes.
void checkHeader(std::string_view png) {
    if (png.size() < 24 || !png.starts_with("\x89PNG\r\n\x1a\n")) throw std::runtime_error("not a PNG");
    for (const std::size_t offset : {16, 20}) {
        std::uint32_t side = 0;
        std::memcpy(&side, &png[offset], sizeof side);
        if (SDL_SwapBE32(side) > longestSide) throw std::runtime_error("the picture is too large");
    }
}

std::uint8_t* rowFromBottom(const SDL_Surface& surface, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t(surface.h - 1 - y) * surface.pitch;
}

} // namespace

Bitmap decodePng(std::string_view png) {
    checkHeader(png);
    startCodec();
    SurfacePtr surface = owned(IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1, "PNG"));
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = owned(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));

    Bitmap bitmap{surface->w, surface->h};
    const std::size_t rowBytes = std::size_t(bitmap.width) * 4;
    bitmap.bytes.reserve(rowBytes * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* row = rowFromBottom(*surface, y);
        bitmap.bytes.insert(bitmap.bytes.end(), row, row + rowBytes);
    }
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
