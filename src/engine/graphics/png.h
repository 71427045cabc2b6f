#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/bitmap.h"

namespace nursery {

/// Throws std::runtime_error with the reason for a bad PNG. Any thread may call it.
Bitmap decodePng(std::string_view png);

std::string encodePng(const Bitmap& bitmap);

} // namespace nursery
