#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nursery {

/// Red, green, blue and alpha bytes, row by row from the bottom.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;
};

/// Throws std::runtime_error with the reason for a bad PNG. Any thread may call it.
Bitmap decodePng(std::string_view png);

std::string encodePng(const Bitmap& bitmap);

} // namespace nursery
