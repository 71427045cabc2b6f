/*
 * Opening the picker rebuilds its cells from the current item group, marks the one whose id is
 * stored and scrolls towards it. A touch on an unchosen cell stores its id, moves the mark and
 * then tells the listener; a finished hide switches the node off and reports the close. Scrolls
 * made by code go through `ScrollTo`, whose tween is bound to this component, and while it runs
 * `onUpdate` leaves the arrows alone. The presence of `upBtn` selects the axis, so an upright
 * strip begins at position 1 and one across at 0.
 */
#include "hub/picker/ui_item_group.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "foundations/config/config.h"
#include "hub/picker/zl_lock_item_manager.h"

namespace nursery {

using Config::Item_State;

void UIItemGroup::onCreate() {
    view().ShowBehavior.onCallback_Completed.add(this, [this] { isInitFinished = true; });
    view().HideBehavior.onCallback_Completed.add(this, &UIItemGroup::HideView_Finished);
    for (const auto& [arrow, direction] : {std::pair(upBtn, 1), {downBtn, -1}, {rightBtn, 1}, {leftBtn, -1}})
        if (arrow) arrow->OnPointerClickCallBack_Completed.add(this, [this, way = direction] { Page(way); });
    // A button is touched only where its flag is set, so a flagged one has to be assigned.
    for (const auto& [isUsed, close] : {std::pair(UseCloseButton, btnClose), {UseCloseButton2, btnClose2}})
        if (isUsed) close->onClick.add(this, [this] { view().HideView(); });
}

void UIItemGroup::onUpdate() {
    // Until the show animation ends, the speed is cleared each frame, so a flick cannot carry the
    // strip away.
    if (!isInitFinished) scrollRectYowl->velocity = Vec2(0);
    if (isScrolling()) return;
    // A finger scrolls too, and an arrow that stayed off after that would look broken.
    constexpr float nearEnd = 0.001f;
    const bool canScroll = scrollRectYowl->canScroll();
    EnableArrows(canScroll && scrollPosition() > nearEnd, canScroll && scrollPosition() < 1 - nearEnd);
}

void UIItemGroup::ShowItemGroup(std::string idItem) {
    this->idItem = std::move(idItem);
    Open();
}

// Only the address is kept, so the group must outlive its use here. The key suffix stays as the
// last `ShowItemGroup` left it.
void UIItemGroup::ShowItemsGroup(const DataItemGroup& group) {
    dataItemGroup = &group;
    Open();
}

void UIItemGroup::HideGroup() {
    for (UIItemBase* cell : contentYowl->getAllInChildren<UIItemBase>()) {
        cell->button->SetInteractable(false);
        // The button that was just clicked unlocks itself a moment later.
        cell->InitCallBack(nullptr);
    }
    view().HideView();
}

void UIItemGroup::SetItem(Config::ITEM_TYPE type, const std::string& id) const {
    Config::SetCurrItemType(type, id, idItem);
}

std::string UIItemGroup::GetItem(Config::ITEM_TYPE type) const {
    return Config::GetCurrItemType(type, idItem);
}

const DataItemGroup& UIItemGroup::group() const {
    if (!dataItemGroup) throw std::logic_error("the picker " + node().name + " has no item group");
    return *dataItemGroup;
}

void UIItemGroup::Open() {
    node().setActive(true);
    view().ShowView();
    Init();
}

void UIItemGroup::Init() {
    const DataItemGroup& shown = group();
    isInitFinished = false;
    listItemlUnlocks = ZLLockItemManager::instance().GetUnLockedItems(shown.type);
    for (Node* old : contentYowl->children()) {
        old->setActive(false);
        old->destroy();
    }
    // Cleared with the old cells, so that `CellTouched` does not unmark one of them. It stays null
    // if no new cell has the stored id.
    _curyowItem = nullptr;

    const std::string idEquip = GetItem(shown.type);
    if (shown.hasNone) AddCell(DataItemGroup::noneId, shown.iconNone, idEquip);
    const int count = int(shown.items.size());
    int index = -1;
    for (int i = 0; i < count; ++i) {
        AddCell(shown.items[i].id, Sprite::load(shown.items[i].icon), idEquip);
        if (shown.items[i].id == idEquip) index = i;
    }

    // `ScrollTo` measures the content through `slack`, so the new cells must be laid out first.
    layOutTree(node());
    // The third of five items gives 2 / 4 = 0.5. If the stored id is not among the items, index -1
    // gives a share below 0, which `ScrollTo` clamps to the start of the strip. A single item
    // would divide by zero, hence the guard.
    const float fromStart = count > 1 ? float(index) / float(count - 1) : 0;
    ScrollTo(upBtn ? 1 - fromStart : fromStart);
}

void UIItemGroup::AddCell(const std::string& id, const Sprite& icon, const std::string& idEquip) {
    auto& cell = itemPrefab.instantiate<UIItemBase>(*contentYowl, [&](Node& copy) { copy.name = id; });
    cell.isScaleFollowX = group().isScaleFollowX;
    if (id == idEquip) _curyowItem = cell;
    cell.InitItem(id, group().type, idItem, icon, id == idEquip ? Item_State::CHOOSE : Item_State::NORMAL,
                  {this, &UIItemGroup::CellTouched});
}

// The id is stored before the listener is called, so `GetItem` already gives the new choice there.
// Touching a cell in another state stores nothing but is still announced.
void UIItemGroup::CellTouched(UIItemBase* cell, Item_State state) {
    uiItemClicked = cell;
    if (state == Item_State::NORMAL) {
        SetItem(cell->itemType, cell->id);
        if (_curyowItem) _curyowItem->SetNormalItem();
        cell->SetChooseItem();
        _curyowItem = cell;
    }
    YowlGroup_CallBack(cell, Item_State::CHOOSE);
}

void UIItemGroup::HideView_Finished() {
    node().setActive(false);
    YowlGroup_CallBack(nullptr, Item_State::CLOSE);
}

float UIItemGroup::scrollPosition() const {
    return upBtn ? scrollRectYowl->verticalPosition() : scrollRectYowl->horizontalPosition();
}

void UIItemGroup::Page(int direction) {
    const bool wentRight = !upBtn && direction > 0;
    if (upBtn)
        EnableArrows(true, false);
    else
        EnableArrows(!wentRight, wentRight);
    // Twice `numOfRowCol` cells are two lines, and `ScrollTo` lands on whole ones.
    const float length = slack(), pitch = linePitch();
    // With a pitch of 100 and 800 to scroll, a step is 200 / 800 = 0.25. Without a grid or any
    // slack it falls back to a share of the item count, which is held to at least 1 against
    // division by zero.
    const float step = pitch > 0 && length > 0 ? 2 * pitch / length
                                               : float(numOfRowCol * 2) / std::max(float(group().items.size()), 1.0f);
    ScrollTo(scrollPosition() + float(direction) * step);
}

void UIItemGroup::ScrollTo(float position) {
    // A running scroll is dropped first, or two tweens would set the position at once.
    // `isScrolling` asks about this same target, so any other tween bound to the component would
    // count as scrolling.
    tween::kill(*this);
    scrollRectYowl->velocity = Vec2(0);
    const auto set = [this](float share) {
        upBtn ? scrollRectYowl->setVerticalPosition(share) : scrollRectYowl->setHorizontalPosition(share);
    };
    tween::value(
        this, [this] { return scrollPosition(); }, set, wholeLines(std::clamp(position, 0.0f, 1.0f)), 0.2f);
}

float UIItemGroup::wholeLines(float position) const {
    const float pitch = linePitch(), length = slack();
    if (pitch <= 0 || length <= 0) return position;
    // Counted from the first line: the top of an upright strip, the left end of one across.
    const float fromFirst = (upBtn ? 1 - position : position) * length;
    // With a pitch of 100 and a length of 460, position 0.5 is 230 from the first line and lands
    // on 200, about 0.43. Position 1 rounds up to 500, which the minimum brings back to 460, so
    // the end stays within reach.
    const float landed = std::min(std::round(fromFirst / pitch) * pitch, length) / length;
    return upBtn ? 1 - landed : landed;
}

float UIItemGroup::linePitch() const {
    const auto* grid = contentYowl->get<GridLayout>();
    const int along = upBtn ? 1 : 0;
    return grid ? grid->cellSize[along] + grid->spacing[along] : 0;
}

// Zero or negative when all the cells fit, which callers must check before dividing by it.
float UIItemGroup::slack() const {
    const int along = upBtn ? 1 : 0;
    return (UiRect::of(*contentYowl).size() - UiRect::of(scrollRectYowl->node()).size())[along];
}

bool UIItemGroup::isScrolling() const {
    return tween::isTweening(*this);
}

void UIItemGroup::EnableArrows(bool towardZero, bool towardOne) {
    for (const auto& [arrow, on] :
         {std::pair(downBtn, towardZero), {leftBtn, towardZero}, {upBtn, towardOne}, {rightBtn, towardOne}})
        if (arrow) arrow->SetInteractable(on);
}

} // namespace nursery
