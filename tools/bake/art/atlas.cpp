#include "art/atlas.h"

#include <algorithm>

namespace nursery::bake {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLargeArea = 1024 * 1024;
constexpr int kColumn = 4; ///< Pictures start on multiples of this, which keeps the search short.

bool needsOwnPage(const Picture& picture) {
    const Image& image = picture.image;
    return picture.source.ownPage || image.width * image.height > kLargeArea ||
           std::max(image.width, image.height) + 2 * kBorder > kPageSide;
}

/// Puts each picture as high up as it fits on a page of at most the given width, and skips those that do not fit.
Page fill(const std::vector<const Picture*>& pictures, int pageWidth) {
    Page page;
    std::vector<int> skyline(pageWidth / kColumn);
    for (const Picture* picture : pictures) {
        const int width = picture->image.width + 2 * kBorder;
        const int height = picture->image.height + 2 * kBorder;
        const int columns = (width + kColumn - 1) / kColumn;
        int bestColumn = 0, top = kPageSide;
        for (int column = 0; column + columns <= std::ssize(skyline); ++column) {
            if (column > 0 && skyline[column] == skyline[column - 1]) continue;
            const int level = *std::max_element(skyline.begin() + column, skyline.begin() + column + columns);
            if (level < top) {
                top = level;
                bestColumn = column;
            }
        }
        if (top + height > kPageSide) continue;
        std::fill_n(skyline.begin() + bestColumn, columns, top + height);
        page.placements.push_back({picture, bestColumn * kColumn + kBorder, top + kBorder});
        page.width = std::max(page.width, bestColumn * kColumn + width);
        page.height = std::max(page.height, top + height);
    }
    return page;
}

Page tightestPage(const std::vector<const Picture*>& pictures) {
    Page best = fill(pictures, kPageSide);
    for (int width = kPageSide - 64; width > 0; width -= 64) {
        Page page = fill(pictures, width);
        if (page.placements.size() < pictures.size()) break;
        if (best.placements.size() < pictures.size() || page.width * page.height < best.width * best.height) {
            best = std::move(page);
        }
    }
    return best;
}

} // namespace

std::vector<Page> pack(const std::vector<Picture>& pictures) {
    std::vector<Page> pages;
    std::vector<const Picture*> waiting;
    for (const Picture& picture : pictures) {
        if (needsOwnPage(picture)) {
            pages.push_back({picture.image.width, picture.image.height, {{&picture}}});
        } else {
            waiting.push_back(&picture);
        }
    }
    std::ranges::stable_sort(waiting, std::greater(), [](const Picture* picture) { return picture->image.height; });
    while (!waiting.empty()) {
        pages.push_back(tightestPage(waiting));
        for (const Placement& placed : pages.back().placements) std::erase(waiting, placed.picture);
    }
    return pages;
}

} // namespace nursery::bake
