#include "art/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "art/pixel_counts.h"

namespace nursery::bake {
namespace {

/// Bands begin and end on rows that are multiples of this.
constexpr int kRows = 4;
/// The most rows of a band, so that choosing them stays quick.
constexpr int kMostRows = 160;
/// A gap narrower than this does not part a band's runs.
constexpr int kLeastGap = 16;
/// A shape that costs more than this share of the whole picture's two triangles is not worth its extra ones.
constexpr double kMostCost = 0.9;
/// What an edge costs beyond the pixels inside, in the screen's pixels for each pixel of its length: the software
/// renderer shades squares of 4 x 4 pixels whole, so those that an edge crosses are half wasted where it is the
/// shape's own, and shaded twice where it lies between two triangles.
constexpr double kOuterEdgeCost = 2, kInnerEdgeCost = 4;

/// For each group of `kRows` rows, which columns lie within `reach` of a pixel that is not clear.
std::vector<std::vector<bool>> reachedColumns(const Image& image, int reach) {
    const int width = image.width, height = image.height;
    const PixelCounts notClear(image, [](uint32_t pixel) { return pixel >> 24 != 0; });

    std::vector<std::vector<bool>> columns((height + kRows - 1) / kRows, std::vector<bool>(width));
    for (int y = 0; y < height; ++y) {
        const int top = std::max(0, y - reach), bottom = std::min(height, y + reach + 1);
        for (int x = 0; x < width; ++x) {
            const int left = std::max(0, x - reach), right = std::min(width, x + reach + 1);
            if (notClear.in(left, top, right, bottom) > 0) columns[y / kRows][x] = true;
        }
    }
    return columns;
}

/// The runs of the columns: one, or two where a wide gap parts them.
std::vector<std::pair<int, int>> runsOf(const std::vector<bool>& columns) {
    int first = -1, last = -1, gapFrom = 0, gapTo = 0;
    for (int x = 0; x < int(columns.size()); ++x) {
        if (!columns[x]) continue;
        if (first < 0) first = x;
        if (last >= 0 && x - last - 1 > gapTo - gapFrom) gapFrom = last + 1, gapTo = x;
        last = x;
    }
    if (first < 0) return {};
    if (gapTo - gapFrom < kLeastGap) return {{first, last + 1}};
    return {{first, gapFrom}, {gapTo, last + 1}};
}

int widthOf(const std::vector<std::pair<int, int>>& runs) {
    int width = 0;
    for (const auto& [left, right] : runs) width += right - left;
    return width;
}

} // namespace

std::vector<Band> shapeOf(const Image& image, int reach, double pixelsPerScreenPixel) {
    // An edge's cost in the picture's pixels, for each of them along it.
    const double outer = kOuterEdgeCost * pixelsPerScreenPixel, inner = kInnerEdgeCost * pixelsPerScreenPixel;
    const std::vector<std::vector<bool>> columns = reachedColumns(image, reach);
    const int groups = int(columns.size());
    // The cheapest bands for the first `end` groups, and where the last of them begins.
    std::vector<double> cost(groups + 1, std::numeric_limits<double>::infinity());
    std::vector<int> start(groups + 1);
    cost[0] = 0;
    for (int end = 1; end <= groups; ++end) {
        std::vector<bool> reached(image.width);
        for (int begin = end - 1; begin >= std::max(0, end - kMostRows / kRows); --begin) {
            for (int x = 0; x < image.width; ++x) reached[x] = reached[x] || columns[begin][x];
            const auto runs = runsOf(reached);
            const int rows = std::min(end * kRows, image.height) - begin * kRows;
            const int width = widthOf(runs);
            // Each run has its two sides, an edge or two across it, and meets the band above along its width.
            const double band =
                double(width) * rows + (inner * 1.5 + outer * 2) * rows * double(runs.size()) + inner * width;
            if (cost[begin] + band < cost[end]) cost[end] = cost[begin] + band, start[end] = begin;
        }
    }
    // The whole picture's cost, with its sides and the edge across it.
    const double width = image.width, height = image.height;
    const double whole = width * height + outer * 2 * (width + height) + inner * std::hypot(width, height);
    if (cost[groups] > kMostCost * whole) return {};
    std::vector<Band> bands;
    for (int end = groups; end > 0; end = start[end]) {
        std::vector<bool> reached(image.width);
        for (int group = start[end]; group < end; ++group)
            for (int x = 0; x < image.width; ++x) reached[x] = reached[x] || columns[group][x];
        Band band{start[end] * kRows, std::min(end * kRows, image.height), runsOf(reached)};
        if (!band.runs.empty()) bands.push_back(std::move(band));
    }
    std::reverse(bands.begin(), bands.end());
    return bands;
}

} // namespace nursery::bake
