/*
 * Builds the sliding ingredient pickers of the porridge from one shared template. The template
 * loads the item sprites, prepares the cell prefab, and wires a scroll list, its buttons and a
 * blocker into the group component. The two public functions differ only in the group type, the
 * item type and the scale of the icons. A group is returned switched off and has to be activated
 * by its user.
 */
#include "scenes/cooking/porridge/ingredient_pickers.h"

#include "foundations/data/data_item_group.h"
#include "scenes/kit/picker.h"

namespace nursery {
namespace {

template <class Item>
Prefab cellPrefab(float iconScale) {
    // The scale is captured by value, because the prefab keeps this function and runs it after
    // cellPrefab has returned. The cell has to be built first, since the second line needs its
    // IngredientItem and icon.
    return {"cell", [iconScale](Node& node) {
                buildPickerCell<Item>(node);
                node.require<IngredientItem>().icon->node().scale = Vec2(iconScale);
            }};
}

// Group must name its cell type as Group::Item and have the fields that are filled here. Its
// sprites follow the order of the data items.
template <class Group>
Group& addGroup(Node& canvas, std::string name, Config::ITEM_TYPE type, float iconScale) {
    Node& root = addSheet(canvas, std::move(name));
    root.setActive(false);
    auto& group = root.add<Group>();
    for (const DataItemGroupInfo& item : DataItemGroup::of(type).items)
        group.listSprites.push_back(Sprite::load(item.icon));
    group.itemPrefab = cellPrefab<typename Group::Item>(iconScale);

    // The panel is three cells high plus 120 pixels, which leaves room above and below the three
    // visible cells for the round buttons.
    Node& panel = addPanel(root, "popup", {anchor::right, -110, -40}, {176, 3 * pickerCellSide + 120}).node();
    group.popup = addView(panel, Motion::SlideRight);
    group.scrollRect = addScrollList(panel, "list", {}, {pickerCellSide, 3 * pickerCellSide},
                                     ScrollView::Axis::Vertical, Vec2(pickerCellSide));
    group.content = group.scrollRect->content;
    auto& grid = group.content->template require<GridLayout>();
    grid.spacing = grid.padding = Vec2(0);
    for (const Pin& end : {Pin(anchor::top, 0, -4), Pin(anchor::bottom, 0, 4)})
        addImage(panel, "socket", "Picker/socket", end);
    // The arrows use the same pins as the two sockets added just before them, so the order of the
    // calls puts each button on top of its socket.
    group.upBtn = addRoundButton(panel, "up", Icon::Up, {anchor::top, 0, -4});
    group.downBtn = addRoundButton(panel, "down", Icon::Down, {anchor::bottom, 0, 4});
    group.closeBtn = addPlainButton(panel, "close", Icon::Tick, {anchor::topLeft, -56, -60});
    clickOnPress(*group.closeBtn);
    // The blocker is added to the root after the panel, so that it lies over the list and the
    // buttons while it is on.
    group.lockGroup = addBlocker(root, "lock").node();
    group.lockGroup->setActive(false);
    return group;
}

} // namespace

EatMakeChao_FlourGroup& addFlourGroup(Node& canvas) {
    return addGroup<EatMakeChao_FlourGroup>(canvas, "flour group", Config::ITEM_TYPE::Eat_MakeChao_Flour, 0.92f);
}

EatMakeChao_FruitGroup& addFruitGroup(Node& canvas) {
    return addGroup<EatMakeChao_FruitGroup>(canvas, "fruit group", Config::ITEM_TYPE::Eat_MakeChao_Fruit, 0.6f);
}

} // namespace nursery
