#pragma once

#include <cstdint>
#include <vector>

#include "art/image.h"

namespace nursery::bake {

/// How many of a picture's pixels are of a kind, in any rectangle of it, each asked at once.
class PixelCounts {
public:
    /// Counts the pixels for which `counts` is true.
    template <class Kind>
    PixelCounts(const Image& image, Kind counts) : width_(image.width + 1), sums_(size_t(width_) * (image.height + 1)) {
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                sum(x + 1, y + 1) = int(counts(image.at(x, y))) + sum(x, y + 1) + sum(x + 1, y) - sum(x, y);
    }

    /// In the rectangle from (`left`, `top`) to before (`right`, `bottom`).
    int in(int left, int top, int right, int bottom) const {
        return sum(right, bottom) - sum(left, bottom) - sum(right, top) + sum(left, top);
    }

private:
    /// Of the pixels above and to the left of (x, y).
    int& sum(int x, int y) { return sums_[static_cast<size_t>(y) * width_ + x]; }
    int sum(int x, int y) const { return sums_[static_cast<size_t>(y) * width_ + x]; }

    int width_;
    std::vector<int> sums_;
};

} // namespace nursery::bake
