#pragma once

#include "art/raster.h"

namespace nursery::bake {

/// The room around each picture on a shared page, in pixels: enough to keep neighbours apart at a quarter of the size.
constexpr int kBorder = 4;

/// Where a picture's top left corner lies on its page.
struct Placement {
    const Picture* picture;
    int x = 0, y = 0;
};

/// One texture of an atlas.
struct Page {
    int width = 0, height = 0;
    std::vector<Placement> placements;
};

/// Lays pictures out on small, tight pages. A large picture fills a page of its own exactly.
std::vector<Page> pack(const std::vector<Picture>& pictures);

} // namespace nursery::bake
