/*
 * Decodes a PNG through one small buffer that is filled again for each strip. The header must
 * first show 8-bit RGBA, not interlaced, of the expected size; then strips go to `take` from the
 * picture's top down. On damage part way the result is false, though earlier strips were already
 * taken.
 */
#include "engine/graphics/png_strips.h"

#include <libpng/png.h>

#include <algorithm>
#include <csetjmp>

namespace nursery {
namespace {

constexpr int stripHeight = 32;

void readBytes(png_structp reader, png_bytep into, std::size_t count) {
    auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(reader));
    if (count > rest.size()) png_error(reader, "the file ends early");
    std::copy_n(rest.data(), count, into);
    rest.remove_prefix(count);
}

/// The library reports an error by a long jump, so `work` must hold nothing that has a destructor.
template <class Work>
[[gnu::noinline]] bool succeeds(png_structp reader, const Work& work) {
    if (setjmp(png_jmpbuf(reader))) return false;
    work();
    return true;
}

} // namespace

bool decodePngInStrips(std::string_view png, int width, int height, const std::function<void(Bitmap&, int)>& take) {
    png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(reader);
    // readBytes shortens `png` itself, so it always starts at the next unread byte.
    png_set_read_fn(reader, &png, readBytes);
    bool sound = info && succeeds(reader, [&] { png_read_info(reader, info); }) &&
                 int(png_get_image_width(reader, info)) == width && int(png_get_image_height(reader, info)) == height &&
                 png_get_color_type(reader, info) == PNG_COLOR_TYPE_RGBA && png_get_bit_depth(reader, info) == 8 &&
                 png_get_interlace_type(reader, info) == PNG_INTERLACE_NONE;

    Bitmap strip{width};
    const std::size_t rowBytes = std::size_t(width) * 4;
    // Rows count from the bottom: a height of 70 gives strips of 32, 32 and 6 rows, at 38, 6 and
    // 0.
    for (int top = height; sound && top > 0; top -= strip.height) {
        strip.height = std::min(stripHeight, top);
        strip.bytes.resize(rowBytes * strip.height);
        sound = succeeds(reader, [&] {
            // The file's upper rows come first, so each strip fills from its last row back.
            for (int y = strip.height - 1; y >= 0; --y) png_read_row(reader, &strip.bytes[rowBytes * y], nullptr);
        });
        if (sound) take(strip, top - strip.height);
    }
    png_destroy_read_struct(&reader, &info, nullptr);
    return sound;
}

} // namespace nursery
