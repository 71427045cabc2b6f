#pragma once

#include <functional>
#include <string_view>

#include "engine/graphics/bitmap.h"

namespace nursery {

/// Decodes a large picture a few rows at a time, so that it is never in memory whole. Hands over each strip with the
/// number of its bottom row. False, perhaps midway, unless it is a sound, plain RGBA PNG of that size.
bool decodePngInStrips(std::string_view png, int width, int height, const std::function<void(Bitmap&, int)>& take);

} // namespace nursery
