#pragma once

#include <optional>

#include "hub/picker/ui_item_group.h"
#include "scenes/kit/ui_basics.h"

namespace nursery {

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
