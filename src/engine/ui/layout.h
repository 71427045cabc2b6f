#pragma once

#include "engine/ui/ui_rect.h"

namespace nursery {

/// Places its node's active children in equal cells inside the node's rectangle, left to right and top to bottom.
class GridLayout : public Component {
public:
    /// A row has no limit of columns; a column has one.
    explicit GridLayout(Vec2 cellSize = Vec2(100), int columns = 0) : cellSize(cellSize), columns(columns) {}

    Vec2 cellSize;
    /// Cells in a row. With 0 there are as many as it takes to fill `rows` rows, column by column.
    int columns;
    int rows = 1;
    Vec2 spacing{0};
    /// Kept free on each side.
    Vec2 padding{0};
    /// Where the block of cells lies in a larger rectangle.
    Vec2 alignment = anchor::centre;

    /// The size that holds the cells and the padding.
    Vec2 preferredSize() const;
    void arrange();

private:
    /// The columns and rows that so many cells take.
    Vec2 shape(int cells) const;
};

/// Sizes its node's rectangle to the grid on the same node.
class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, PreferredSize };

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void fit();
};

/// Brings the rectangles on and below a node up to date at once; each frame ends with this anyway.
void layOutTree(Node& node);

} // namespace nursery
