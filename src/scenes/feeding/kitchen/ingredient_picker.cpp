#include "scenes/feeding/kitchen/ingredient_picker.h"

#include "engine/skeleton/animator.h"
#include "scenes/kit/picker.h"

namespace nursery {

UIItemGroup& addIngredientPicker(Node& canvas, std::string name, Config::ITEM_TYPE type) {
    constexpr std::size_t mostCells = 6;
    const DataItemGroup& group = DataItemGroup::of(type);
    const bool fits = group.items.size() <= mostCells;
    // Arrows take the room of a cell, to keep clear of the back button.
    const auto cells = float(fits ? group.items.size() : mostCells - 1);
    UIItemGroup& picker = addHorizontalPicker(canvas, std::move(name),
                                              {.group = &group, .cells = cells, .pin = Pin(anchor::top, -12, -96)});
    // With every cell in view, the strip needs no arrows.
    if (fits)
        for (Node* part : picker.node().children()) part->setActive(part == &picker.scrollRectYowl->node());

    Node& pulse = addBox(picker.node(), "pulse", {anchor::right, 126, 0});
    pulse.scale = Vec2(1.25f);
    pulse.add<Animator>("Kitchen/pulse");
    addImage(pulse, "halo", "Cooking/halo").node().scale = Vec2(0.56f);
    picker.UseCloseButton = true;
    picker.btnClose = addPlainButton(pulse, "close", Icon::Tick);
    clickOnPress(*picker.btnClose);
    return picker;
}

} // namespace nursery
