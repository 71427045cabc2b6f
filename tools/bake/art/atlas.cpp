#include "art/atlas.h"

#include <algorithm>

namespace nursery::bake {
namespace {

// A page is loaded whole, so pages are small: what a scene does not show stays on the disk.
constexpr int kPageArea = 512 * 512;
constexpr int kLargeArea = 200 * 200;
constexpr int kPageSide = 1024;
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

Page tightestPage(std::vector<const Picture*> pictures) {
    std::ranges::stable_sort(pictures, std::greater(), [](const Picture* picture) { return picture->image.height; });
    Page best = fill(pictures, kPageSide);
    for (int width = kPageSide - 16; width > 0; width -= 16) {
        Page page = fill(pictures, width);
        if (page.placements.size() < pictures.size()) break;
        if (best.placements.size() < pictures.size() || page.width * page.height < best.width * best.height) {
            best = std::move(page);
        }
    }
    return best;
}

/// The first of the pictures, as many as make a page: neighbours on a sheet tend to be shown together.
std::vector<const Picture*> firstPageful(const std::vector<const Picture*>& pictures) {
    std::vector<const Picture*> taken;
    int area = 0;
    for (const Picture* picture : pictures) {
        area += (picture->image.width + 2 * kBorder) * (picture->image.height + 2 * kBorder);
        if (area > kPageArea) break;
        taken.push_back(picture);
    }
    return taken;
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
    while (!waiting.empty()) {
        pages.push_back(tightestPage(firstPageful(waiting)));
        for (const Placement& placed : pages.back().placements) std::erase(waiting, placed.picture);
    }
    return pages;
}

} // namespace nursery::bake
