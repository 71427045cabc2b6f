/*
 * Shows a view, fills its scroll view with new cells and moves one shared marker to the tapped
 * cell. Showing runs Init, which parks the marker, destroys the old cells, has the derived class
 * spawn others in InitListYowlItems, and scrolls to the first. The arrow buttons page by tweening
 * the scroll position. They are set from that position when a tween ends, or when the content has
 * moved without one.
 */
#include "care/pyjama/wear_sleep_group_item_base.h"

#include "engine/tween/tween.h"
#include "engine/ui/layout.h"

namespace nursery {
namespace {

// The arrow buttons are optional, so a null one is passed over.
void enable(const Ref<ZLUIButton>& button, bool on) {
    if (button) button->SetInteractable(on);
}

} // namespace

void WearSleepGroupItemBase::onStart() {
    view().ShowBehavior.onCallback_Completed.add(this, [this] { isInitFinished = true; });
    // The node stays active until the view has finished hiding.
    view().HideBehavior.onCallback_Completed.add(this, [this] { node().setActive(false); });
    if (upBtn) upBtn->OnPointerClickCallBack_Completed.add(this, &WearSleepGroupItemBase::TouchUp);
    if (downBtn) downBtn->OnPointerClickCallBack_Completed.add(this, &WearSleepGroupItemBase::TouchDown);
    if (leftBtn) leftBtn->OnPointerClickCallBack_Completed.add(this, &WearSleepGroupItemBase::TouchLeft);
    if (rightBtn) rightBtn->OnPointerClickCallBack_Completed.add(this, &WearSleepGroupItemBase::TouchRight);
}

void WearSleepGroupItemBase::onUpdate() {
    // The first Init leaves the flag false, so the next update stops the scrolling once. Later
    // lists leave it true.
    if (!std::exchange(isInitFinished, true)) scrollRect->velocity = Vec2(0);
    // During a tween `shownAt` is left alone, so the movement is noticed on the first update after
    // it.
    if (tween::isTweening(*scrollRect) || std::exchange(shownAt, content->position) == content->position) return;
    upBtn ? ShowUpDownButton() : ShowLeftRightButton();
}

ZLUIView& WearSleepGroupItemBase::view() const {
    return node().require<ZLUIView>();
}

void WearSleepGroupItemBase::ShowItemGroup(const std::string& id) {
    idItem = id;
    WearSleepGroupItemBase::ShowItemsGroup();
}

void WearSleepGroupItemBase::ShowItemsGroup() {
    view().ShowView();
    Init();
}

void WearSleepGroupItemBase::HideGroup() {
    // The node outlasts this call while the view hides, so the cells' buttons are disabled first.
    for (WearSleepItemBase* cell : content->getAllInChildren<WearSleepItemBase>()) cell->button->DisableButton();
    TouchClose();
}

void WearSleepGroupItemBase::TouchClose() {
    if (node().isActive()) view().HideView();
}

void WearSleepGroupItemBase::Init() {
    isInitFinished = std::exchange(isInitFirst, true);
    // The marker may be a child of a cell, and would be destroyed with it.
    parkMarker();
    for (const auto cells = content->children(); Node * cell : cells) {
        cell->setActive(false);
        cell->destroy();
    }
    InitListYowlItems();
    if (countItem <= 1) return;
    // The first cell is at vertical position 1 or horizontal position 0. With 5 items the target
    // lies 0.25 beyond that, at 1.25 or -0.25. A single item would divide by zero, hence the
    // return above.
    const float beyond = 1.0f / float(countItem - 1);
    scrollTo(bool(upBtn), upBtn ? 1 + beyond : -beyond);
}

Node& WearSleepGroupItemBase::SpawnItem(const std::string& id, Sprite icon, const Prefab& model) {
    auto& cell = model.instantiate<WearSleepItemBase>(*content);
    cell.node().name += " " + id;
    // OnClickItem is virtual, so a tap reaches the derived class's override.
    cell.InitItem(id, std::move(icon), {this, &WearSleepGroupItemBase::OnClickItem});
    return cell.node();
}

Node& WearSleepGroupItemBase::SpawnItem(const SavedDesign& design, WearSleepItemBase::OnClick onClick,
                                        const Prefab& model) {
    auto& cell = model.instantiate<WearSleepItemCollection>(*content);
    cell.InitItem(design, std::move(onClick));
    return cell.node();
}

void WearSleepGroupItemBase::OnClickItem(const std::string&, Node* object, bool) {
    if (!object) return;
    Node& ring = marker();
    ring.setParent(*object);
    ring.setSiblingIndex(0);
    ring.position = Vec2(0);
    ring.scale = Vec2(1);
    ring.setActive(true);
}

Node& WearSleepGroupItemBase::marker() {
    if (!selectItemTemp) selectItemTemp = selectItemPrefab.instantiate(node());
    return *selectItemTemp;
}

void WearSleepGroupItemBase::parkMarker() {
    marker().setActive(false);
    marker().setParent(node());
}

void WearSleepGroupItemBase::scrollTo(bool vertical, float position) {
    ScrollView& list = *scrollRect;
    const auto get = [&list, vertical] { return vertical ? list.verticalPosition() : list.horizontalPosition(); };
    const auto set = [&list, vertical](float share) {
        vertical ? list.setVerticalPosition(share) : list.setHorizontalPosition(share);
    };
    // An older tween would go on writing the position against the new one.
    tween::kill(list);
    tween::value(list, get, set, position, 0.2f).onComplete(this, [this, vertical] {
        vertical ? ShowUpDownButton() : ShowLeftRightButton();
    });
}

void WearSleepGroupItemBase::page(bool vertical, float direction) {
    // `countItem` leaves the saved designs out, so its step alone would jump over all but the last of them.
    const float window =
        UiRect::of(scrollRect->node()).size()[vertical] - content->require<GridLayout>().padding[vertical];
    // `vertical` serves as the index of the axis: false is x, true is y.
    const float hidden = (UiRect::of(*content).size() - UiRect::of(scrollRect->node()).size())[vertical];
    // The step is a share of the hidden length. Ten items, two side by side, give 4 / 10 = 0.4; a
    // window of 600 over a hidden 1200 gives 0.5, so 0.4 is taken. The lower limits of 1 cover an
    // empty list and content that fits the window.
    const float step =
        std::min(2.0f * float(numOfRowCol) / float(std::max(countItem, 1)), window / std::max(hidden, 1.0f));
    const float position = vertical ? scrollRect->verticalPosition() : scrollRect->horizontalPosition();
    scrollTo(vertical, glm::clamp(position + direction * step, 0.0f, 1.0f));
}

void WearSleepGroupItemBase::TouchUp() {
    enable(upBtn, false);
    enable(downBtn, true);
    page(true, 1);
}

void WearSleepGroupItemBase::TouchDown() {
    enable(upBtn, false);
    enable(downBtn, true);
    page(true, -1);
}

void WearSleepGroupItemBase::TouchLeft() {
    enable(leftBtn, true);
    enable(rightBtn, false);
    page(false, -1);
}

void WearSleepGroupItemBase::TouchRight() {
    enable(leftBtn, false);
    enable(rightBtn, true);
    page(false, 1);
}

// At position 1 the list is at its top and the up button is off; at 0 the down button is off.
void WearSleepGroupItemBase::ShowUpDownButton() {
    const float position = scrollRect->verticalPosition();
    enable(upBtn, position < 1);
    enable(downBtn, position > 0 && scrollRect->canScroll());
}

void WearSleepGroupItemBase::ShowLeftRightButton() {
    const float position = scrollRect->horizontalPosition();
    enable(leftBtn, position > 0);
    enable(rightBtn, position < 1 && scrollRect->canScroll());
}

} // namespace nursery
