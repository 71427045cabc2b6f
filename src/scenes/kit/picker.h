#pragma once

#include <optional>

#include "hub/picker/ui_item_group.h"
#include "scenes/kit/ui.h"

namespace nursery {

/// In design pixels.
inline constexpr float pickerCellSide = 136;

/// Makes a node a cell of a picker; `Cell` has the fields of `UIItemBase` for its button and pictures.
template <class Cell>
void buildPickerCell(Node& node) {
    UiRect::of(node).setSize(Vec2(pickerCellSide));
    Cell& cell = node.add<Cell>();
    cell.sprite_Normal = Sprite::load("Picker/cell");
    cell.sprite_Choose = Sprite::load("Picker/cell_chosen");
    cell.bg = addImage(node, "bg", "Picker/cell");
    cell.icon = addImage(node, "icon", "");
    cell.button = makeButton(node);
    cell.button->Button().hitPadding = 0;
}

/// How an item picker looks. The defaults keep clear of the buttons in the top corners.
struct PickerLook {
    /// The group, for a picker that always shows the same.
    const DataItemGroup* group = nullptr;
    /// A button named "close".
    bool closeButton = false;
    /// The cells that show at once along the strip, each taking 136 design pixels. With 0: 3 upright, 6 across.
    float cells = 0;
    /// Cells side by side.
    int lines = 1;
    /// Where its middle is; otherwise at the right edge when upright, and at the bottom when across. It slides in
    /// from the side of the screen that it is pinned to.
    std::optional<Pin> pin;
    /// Cells that show the choice by tint and do not scale their icons: `UIItemBaseFruitJuice`.
    bool fruitJuiceCells = false;
};

/// A picker, switched off until it is shown, with the arrows "up" and "down" or "left" and "right".
UIItemGroup& addVerticalPicker(Node& canvas, std::string name = "picker", const PickerLook& look = {});
UIItemGroup& addHorizontalPicker(Node& canvas, std::string name = "picker", const PickerLook& look = {});

} // namespace nursery
