/*
 * Draws a picker cell from its stored sprite and state, and hands taps to the callback it was
 * given. Filling the cell and changing its state both end in ShowItem, which is virtual, so the
 * fruit variant changes only the drawing. A tap reports the current state without altering it;
 * selecting is left to the receiver.
 */
#include "hub/picker/ui_item_base.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace nursery {
namespace {

/// In design pixels: the side that an icon is fitted by, and the most that its other side may take.
constexpr float iconSide = 100, iconLimit = 108;

} // namespace

void UIItemBase::onStart() {
    button->OnPointerClickCallBack_Completed.add(this, &UIItemBase::TouchFlourItem);
}

void UIItemBase::InitItem(std::string id, Config::ITEM_TYPE itemType, std::string idItem, Sprite icon,
                          Config::Item_State state, Callback callback) {
    this->id = std::move(id);
    this->itemType = itemType;
    this->idItem = std::move(idItem);
    iconSprite = std::move(icon);
    itemState = state;
    InitCallBack(std::move(callback));
    ShowItem();
}

void UIItemBase::ShowItem() {
    icon->sprite = iconSprite;
    icon->setNativeSize();
    // At least 1 per side, so that an empty sprite cannot cause a division by zero.
    const Vec2 size = glm::max(iconSprite.nativeSize(), Vec2(1));
    // The smaller factor wins. A 200 by 100 icon fitted by height would keep scale 1, but the
    // limit gives 108 / 200 = 0.54, so it shows at 108 by 54.
    icon->node().scale =
        Vec2(std::min(iconSide / (isScaleFollowX ? size.x : size.y), iconLimit / std::max(size.x, size.y)));
    bg->sprite = itemState == Config::Item_State::CHOOSE ? sprite_Choose : sprite_Normal;
    bg->setNativeSize();
}

void UIItemBase::SetChooseItem() {
    itemState = Config::Item_State::CHOOSE;
    ShowItem();
}

void UIItemBase::SetNormalItem() {
    itemState = Config::Item_State::NORMAL;
    ShowItem();
}

void UIItemBaseFruitJuice::ShowItem() {
    icon->sprite = iconSprite;
    icon->setNativeSize();
    icon->color = itemState == Config::Item_State::CHOOSE ? Color::white() : Color::hex(0xc8c8c8);
}

} // namespace nursery
