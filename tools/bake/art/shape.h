#pragma once

#include <utility>
#include <vector>

#include "art/image.h"

namespace nursery::bake {

/// Rows `top` to `bottom` of a picture, from its top, and the runs of their columns, each from its left to past its
/// right, in which a read of the picture may find anything that is not wholly clear.
struct Band {
    int top = 0, bottom = 0;
    std::vector<std::pair<int, int>> runs;
};

/// How far beyond what is not clear a read of the picture at its full size, or larger, may find it: a read blends the
/// pixel that it falls in with those beside it.
constexpr int kFullSizeReach = 2;
/// The same at any size: the smallest copy has a pixel for 4 x 4 of the picture's, and a read blends two of those
/// across.
constexpr int kAnySizeReach = 8;

/// Bands, from the top, outside which every pixel lies more than `reach` from any that is not wholly clear, so that a
/// picture drawn only inside them draws what it always did; or none where they would spare too little, for a picture
/// drawn with about `pixelsPerScreenPixel` of its pixels to one of the screen's.
std::vector<Band> shapeOf(const Image& image, int reach, double pixelsPerScreenPixel);

} // namespace nursery::bake
