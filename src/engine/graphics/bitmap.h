#pragma once

#include <cstdint>
#include <vector>

namespace nursery {

/// Red, green, blue and alpha bytes, row by row from the bottom.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;
};

/// Multiplies each colour by its alpha.
void premultiply(Bitmap& bitmap);

/// Whether no pixel lets anything through.
bool isOpaque(const Bitmap& bitmap);

/// A copy of the `width` by `height` pixels whose bottom left corner is at `x`, `y`; they must lie inside.
Bitmap part(const Bitmap& bitmap, int x, int y, int width, int height);

/// A copy of half the width and height, rounded down, each pixel the mean of four.
Bitmap halved(const Bitmap& bitmap);

} // namespace nursery
