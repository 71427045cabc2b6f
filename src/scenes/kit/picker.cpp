/*
 * Builds item pickers: a tray with a scrolling grid of cells, arrows at its ends and, if asked
 * for, a close button. Both public builders first call `addStrip`, which works out size, place and
 * entrance from the look and the axis, and then fill in the button fields of the `UIItemGroup` for
 * their own direction. The tray's node is switched off here, so a scene has to show it.
 */
#include "scenes/kit/picker.h"

namespace nursery {
namespace {

using Axis = ScrollView::Axis;

/// Of the tray beyond the cells: at its sides, and at its ends, which the arrows overlap.
constexpr float sideMargin = 16, endMargin = 56;

/// Grey alone makes a fruit look rotten: a half-clear copy over it softens the tint, and the chosen one is framed.
class JuiceCell : public UIItemBaseFruitJuice {
public:
    // The glaze is made on the first call and kept; later calls only give it the current sprite
    // and size. As a child of the icon it is drawn over it, and its alpha of 0.7 lets 0.3 of the
    // tint through.
    void ShowItem() override {
        UIItemBaseFruitJuice::ShowItem();
        if (!glaze_) glaze_ = addImage(icon->node(), "glaze", "");
        glaze_->sprite = iconSprite;
        glaze_->setNativeSize();
        glaze_->color.a = 0.7f;
        bg->sprite = itemState == Config::Item_State::CHOOSE ? sprite_Choose : sprite_Normal;
    }

private:
    Ref<Image> glaze_;
};

// The sideways place decides first, so a pin in a right-hand corner slides in from the right. Only
// a pin at the exact middle zooms.
Motion entrance(Vec2 point) {
    if (point.x != 0.5f) return point.x < 0.5f ? Motion::SlideLeft : Motion::SlideRight;
    if (point.y != 0.5f) return point.y < 0.5f ? Motion::SlideBottom : Motion::SlideTop;
    return Motion::Zoom;
}

/// All but the buttons.
UIItemGroup& addStrip(Node& canvas, std::string name, const PickerLook& look, Axis axis) {
    const bool upright = axis == Axis::Vertical;
    // Turns a length along the strip and a width across it into x and y, so that the sums below
    // serve both axes.
    const auto sized = [upright](float length, float width) {
        return upright ? Vec2(width, length) : Vec2(length, width);
    };
    // With 0 cells this is 3 * 136 = 408 upright and 6 * 136 = 816 across. A fraction works too:
    // 3.5 cells give 476, which leaves the last one cut in half.
    const float length = pickerCellSide * (look.cells > 0 ? look.cells : upright ? 3 : 6);
    const float width = pickerCellSide * float(look.lines);
    // For one line this is 68 + 16 + 14 = 98. The tray reaches 84 from its middle, so 14 pixels
    // stay free between it and the screen's edge.
    const float fromEdge = width / 2 + sideMargin + 14;
    const Pin pin = look.pin.value_or(upright ? Pin(anchor::right, -fromEdge, -54) : Pin(anchor::bottom, 0, fromEdge));

    Image& tray =
        addImage(canvas, std::move(name), "Picker/tray", pin, sized(length + 2 * endMargin, width + 2 * sideMargin));
    tray.fit = Image::Fit::Sliced;
    tray.border = Vec2(50);
    tray.raycastTarget = true;
    Node& node = tray.node();
    node.setActive(false);
    addView(node, entrance(pin.point));

    UIItemGroup& picker = node.add<UIItemGroup>();
    picker.dataItemGroup = look.group;
    picker.numOfRowCol = look.lines;
    // The group gets a builder for its cells, not finished cells, and the choice of cell type is
    // made here.
    picker.itemPrefab = Prefab("cell", look.fruitJuiceCells ? buildPickerCell<JuiceCell> : buildPickerCell<UIItemBase>);
    picker.scrollRectYowl =
        addScrollList(node, "strip", {}, sized(length, width), axis, Vec2(pickerCellSide), look.lines);
    picker.contentYowl = picker.scrollRectYowl->content;
    auto& grid = picker.contentYowl->require<GridLayout>();
    // Without gaps the cells follow each other at exactly `pickerCellSide`, which the length and
    // width above count on.
    grid.spacing = grid.padding = Vec2(0);
    return picker;
}

// The socket goes in before the button, at the same pin, so that it lies beneath it.
ZLUIButton& addArrow(UIItemGroup& picker, std::string name, Icon icon, Pin pin) {
    // An arrow that is off pales, and the tray's edge would show through it.
    addImage(picker.node(), "socket", "Picker/socket", pin);
    return addRoundButton(picker.node(), std::move(name), icon, pin);
}

// A plain button makes no sound of its own, so the click is added here.
void addClose(UIItemGroup& picker, Pin pin) {
    picker.UseCloseButton = true;
    picker.btnClose = addPlainButton(picker.node(), "close", Icon::Close, pin);
    clickOnPress(*picker.btnClose);
}

} // namespace

UIItemGroup& addVerticalPicker(Node& canvas, std::string name, const PickerLook& look) {
    UIItemGroup& picker = addStrip(canvas, std::move(name), look, Axis::Vertical);
    picker.upBtn = addArrow(picker, "up", Icon::Up, {anchor::top, 0, -4});
    picker.downBtn = addArrow(picker, "down", Icon::Down, {anchor::bottom, 0, 4});
    // The close button hangs on the side towards the middle of the screen. Without a pin the tray
    // is at the right edge, so that is its left side.
    const bool isOnLeft = look.pin && look.pin->point.x < 0.5f;
    if (look.closeButton) addClose(picker, isOnLeft ? Pin(anchor::topRight, 38, -44) : Pin(anchor::topLeft, -38, -44));
    return picker;
}

UIItemGroup& addHorizontalPicker(Node& canvas, std::string name, const PickerLook& look) {
    UIItemGroup& picker = addStrip(canvas, std::move(name), look, Axis::Horizontal);
    picker.leftBtn = addArrow(picker, "left", Icon::Left, {anchor::left, 4, 0});
    picker.rightBtn = addArrow(picker, "right", Icon::Right, {anchor::right, -4, 0});
    // A tray at the top has its close button below it; otherwise, as at the bottom edge by
    // default, the button sits above.
    const bool isOnTop = look.pin && look.pin->point.y > 0.5f;
    if (look.closeButton)
        addClose(picker, isOnTop ? Pin(anchor::bottomRight, -44, -38) : Pin(anchor::topRight, -44, 38));
    return picker;
}

} // namespace nursery
