/*
 * Brings rectangles up to date from the top of a tree down. At each node the rectangle follows its
 * anchor, then the fitter may resize it, and then the grid places the children in it. Parents come
 * before children because a child is placed within its parent's rectangle.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace nursery {
namespace {

int countActiveChildren(const Node& node) {
    return int(std::count_if(node.children().begin(), node.children().end(), std::mem_fn(&Node::isActive)));
}

} // namespace

// Rounds up to whole lines: 7 cells in 3 columns take 3 rows. With 0 columns and 2 rows the counts
// are swapped, giving 4 columns by 2 rows.
Vec2 GridLayout::shape(int cells) const {
    const int limit = std::max(1, columns > 0 ? columns : rows);
    const Vec2 lines(std::min(cells, limit), (cells + limit - 1) / limit);
    return columns > 0 ? lines : Vec2(lines.y, lines.x);
}

Vec2 GridLayout::preferredSize() const {
    // There is one gap fewer than there are cells in a line. Without children this goes negative,
    // and the next line lifts it to 0.
    const Vec2 block = shape(countActiveChildren(node())) * (cellSize + spacing) - spacing;
    return glm::max(block, Vec2(0)) + 2.0f * padding;
}

void GridLayout::arrange() {
    const Rect area = UiRect::of(node()).local();
    const Vec2 size = preferredSize();
    const Vec2 corner = area.min + (area.size() - size) * alignment;
    const Vec2 topLeft = corner + Vec2(padding.x, size.y - padding.y);
    const int limit = std::max(1, columns > 0 ? columns : rows);
    int index = 0;
    for (Node* child : node().children()) {
        if (!child->isActive()) continue;
        const Vec2 cell = columns > 0 ? Vec2(index % limit, index / limit) : Vec2(index / limit, index % limit);
        ++index;
        UiRect& rect = UiRect::of(*child);
        if (rect.size() == Vec2(0)) rect.setSize(cellSize);
        rect.followAnchor();
        // Rows count downwards while y points up, hence the -1.
        const Vec2 centre = topLeft + (cell * (cellSize + spacing) + cellSize / 2.0f) * Vec2(1, -1);
        // Centres the rectangle in its cell, wherever its origin lies.
        child->position = centre - rect.local().centre();
    }
}

void ContentSizeFitter::fit() {
    const auto* grid = node().get<GridLayout>();
    if (!grid) return;
    UiRect& rect = UiRect::of(node());
    const Vec2 size = rect.size(), preferred = grid->preferredSize();
    rect.setSize({horizontalFit == Fit::PreferredSize ? preferred.x : size.x,
                  verticalFit == Fit::PreferredSize ? preferred.y : size.y});
}

void layOutTree(Node& node) {
    if (auto* rect = node.get<UiRect>()) rect->followAnchor();
    if (node.children().empty()) return;
    if (auto* grid = node.get<GridLayout>(); grid && grid->isEnabled()) {
        // The grid aligns its cells within the rectangle, so the fitted size must be there first.
        if (auto* fitter = node.get<ContentSizeFitter>(); fitter && fitter->isEnabled()) fitter->fit();
        grid->arrange();
    }
    for (Node* child : node.children()) layOutTree(*child);
}

} // namespace nursery
