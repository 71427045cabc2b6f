#include "art/opaque.h"

#include <algorithm>
#include <vector>

#include "art/pixel_counts.h"

namespace nursery::bake {
namespace {

/// Below this, a middle spares less than it costs to know of.
constexpr int kLeastMiddle = 32 * 32;

/// Whether every pixel within `kOpaqueInset` of each pixel, the pixel itself among them, is opaque.
std::vector<bool> deepInside(const Image& image) {
    const int width = image.width, height = image.height;
    const PixelCounts notOpaque(image, [](uint32_t pixel) { return pixel >> 24 != 255; });

    std::vector<bool> inside(static_cast<size_t>(width) * height);
    for (int y = kOpaqueInset; y < height - kOpaqueInset; ++y) {
        for (int x = kOpaqueInset; x < width - kOpaqueInset; ++x) {
            const int left = x - kOpaqueInset, top = y - kOpaqueInset;
            const int right = x + kOpaqueInset + 1, bottom = y + kOpaqueInset + 1;
            inside[static_cast<size_t>(y) * width + x] = notOpaque.in(left, top, right, bottom) == 0;
        }
    }
    return inside;
}

} // namespace

std::optional<PixelBox> opaqueMiddle(const Image& image) {
    const std::vector<bool> inside = deepInside(image);
    // Row by row, how many pixels deep inside end at it in each column; the largest rectangle under that skyline.
    std::vector<int> heights(static_cast<size_t>(image.width) + 1);
    PixelBox best;
    std::vector<int> rising;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            heights[x] = inside[static_cast<size_t>(y) * image.width + x] ? heights[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= image.width; ++x) {
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if ((x - left) * height > best.width * best.height) best = {left, y - height + 1, x - left, height};
            }
            rising.push_back(x);
        }
    }
    if (best.width * best.height < kLeastMiddle) return std::nullopt;
    return best;
}

} // namespace nursery::bake
