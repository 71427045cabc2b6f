/*
 * Works on packed rows of four-byte pixels with alpha last. premultiply changes its bitmap in
 * place, and a second call would darken translucent pixels again. part and halved fill new bitmaps
 * and leave the source as it was.
 */
#include "engine/graphics/bitmap.h"

#include <algorithm>

namespace nursery {

bool isOpaque(const Bitmap& bitmap) {
    for (std::size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += 4)
        if (bitmap.bytes[alpha] != 255) return false;
    return true;
}

void premultiply(Bitmap& bitmap) {
    for (std::uint8_t *pixel = bitmap.bytes.data(), *end = pixel + bitmap.bytes.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        if (alpha == 0) {
            std::fill_n(pixel, 3, 0);
            continue;
        }
        // Adding 127 rounds to the nearest value: 3 at alpha 128 is 384 / 255, about 1.5, and 511
        // / 255 gives 2.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

Bitmap part(const Bitmap& bitmap, int x, int y, int width, int height) {
    Bitmap cut{width, height};
    cut.bytes.resize(std::size_t(width) * height * 4);
    for (int row = 0; row < height; ++row) {
        std::copy_n(&bitmap.bytes[(std::size_t(y + row) * bitmap.width + x) * 4], std::size_t(width) * 4,
                    &cut.bytes[std::size_t(row) * width * 4]);
    }
    return cut;
}

Bitmap halved(const Bitmap& bitmap) {
    Bitmap half{std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1)};
    half.bytes.resize(std::size_t(half.width) * half.height * 4);
    // A side of one pixel has no neighbour, so its offset is zero and that pixel is read twice. An
    // odd last row or column is left out: a width of 5 gives 2, from columns 0 to 3.
    const std::size_t right = bitmap.width > 1 ? 4 : 0, up = bitmap.height > 1 ? bitmap.width * 4 : 0;
    std::uint8_t* out = half.bytes.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* in = &bitmap.bytes[up * 2 * y];
        for (int x = half.width; x > 0; --x, in += 8) {
            for (int c = 0; c < 4; ++c) *out++ = (in[c] + in[c + right] + in[c + up] + in[c + up + right] + 2) / 4;
        }
    }
    return half;
}

} // namespace nursery
