#include "engine/graphics/sprite_shape.h"

#include <algorithm>

namespace nursery {
namespace {

/// A band as the mesh draws it: its runs, and the ends of the runs that it was baked with, which the edges that it
/// shares with the bands beside it have as corners.
struct Strip {
    int top = 0, bottom = 0;
    std::vector<std::pair<int, int>> runs, baked;
};

/// The strips of the bands alone, or of the whole sprite: each band's row across it, and rows between the bands.
std::vector<Strip> stripsOf(std::span<const content::Band> bands, Vec2 size, bool whole) {
    std::vector<Strip> strips;
    const std::vector<std::pair<int, int>> across{{0, int(size.x)}};
    int row = 0;
    for (const content::Band& band : bands) {
        if (whole && band.top > row) strips.push_back({row, band.top, across, {}});
        strips.push_back({band.top, band.bottom, whole ? across : band.runs, band.runs});
        row = band.bottom;
    }
    if (whole && row < int(size.y)) strips.push_back({row, int(size.y), across, {}});
    return strips;
}

/// The ends of `runs` that lie strictly inside the run from `left` to `right`.
void addEndsInside(std::vector<int>& ends, std::span<const std::pair<int, int>> runs, int left, int right) {
    for (const auto& [from, to] : runs)
        for (const int end : {from, to})
            if (end > left && end < right) ends.push_back(end);
}

} // namespace

SpriteMesh meshOf(std::span<const content::Band> bands, Vec2 size, bool whole) {
    SpriteMesh mesh;
    const std::vector<Strip> strips = stripsOf(bands, size, whole);
    const std::span<const std::pair<int, int>> none;
    for (std::size_t at = 0; at < strips.size(); ++at) {
        const Strip& strip = strips[at];
        const bool meetsAbove = at > 0 && strips[at - 1].bottom == strip.top;
        const bool meetsBelow = at + 1 < strips.size() && strips[at + 1].top == strip.bottom;
        const auto above = meetsAbove ? std::span(strips[at - 1].baked) : none;
        const auto below = meetsBelow ? std::span(strips[at + 1].baked) : none;
        for (const auto& [left, right] : strip.runs) {
            std::vector<int> top{left, right}, bottom{left, right};
            for (const auto neighbour : {above, std::span(strip.baked)}) addEndsInside(top, neighbour, left, right);
            for (const auto neighbour : {below, std::span(strip.baked)}) addEndsInside(bottom, neighbour, left, right);
            for (std::vector<int>* ends : {&top, &bottom}) {
                std::sort(ends->begin(), ends->end());
                ends->erase(std::unique(ends->begin(), ends->end()), ends->end());
            }
            // Rows count from the top, and the shares from the bottom.
            const auto point = [&](int x, int row) {
                mesh.points.push_back({float(x) / size.x, 1 - float(row) / size.y});
                return std::uint16_t(mesh.points.size() - 1);
            };
            std::vector<std::uint16_t> upper, lower;
            for (const int x : top) upper.push_back(point(x, strip.top));
            for (const int x : bottom) lower.push_back(point(x, strip.bottom));
            // A strip that goes along both edges at once, so that every triangle has a side on one of them.
            for (std::size_t i = 0, j = 0; i + 1 < upper.size() || j + 1 < lower.size();) {
                const bool alongTop = j + 1 == lower.size() || (i + 1 < upper.size() && top[i + 1] <= bottom[j + 1]);
                const std::uint16_t next = alongTop ? upper[i + 1] : lower[j + 1];
                mesh.indices.insert(mesh.indices.end(), {upper[i], lower[j], next});
                (alongTop ? i : j) += 1;
            }
        }
    }
    return mesh;
}

SpriteMeshes meshesOf(std::span<const content::Band> bands, Vec2 size) {
    if (bands.empty()) return {};
    return {meshOf(bands, size), meshOf(bands, size, true)};
}

} // namespace nursery
