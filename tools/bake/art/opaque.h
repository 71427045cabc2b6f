#pragma once

#include <optional>

#include "art/image.h"

namespace nursery::bake {

/// A rectangle of pixels, from the top left.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

/// How far in from its edge a pixel must lie for every read of the picture, at any of its sizes, to be opaque there:
/// the smallest copy has a texel for 4 x 4 of the picture's, and a read blends two of those across.
constexpr int kOpaqueInset = 8;

/// The largest upright rectangle of the picture whose pixels all lie at least `kOpaqueInset` inside its opaque ones,
/// or none where it would be too small to spare anything.
std::optional<PixelBox> opaqueMiddle(const Image& image);

} // namespace nursery::bake
