#pragma once

#include "engine/scene/prefab.h"
#include "foundations/data/data_item_group.h"
#include "foundations/ui/zl_ui_view.h"
#include "hub/picker/ui_item_base.h"

namespace nursery {

class ScrollView;

/// The item picker: a scrolling strip of an item group's cells that stores the choice. Its node has a `ZLUIView`.
class UIItemGroup : public Component {
public:
    const DataItemGroup* dataItemGroup = nullptr;
    Ref<ScrollView> scrollRectYowl;
    /// The parent of the cells, each of which is named by its item's id.
    Ref<Node> contentYowl;
    /// A picker with an up arrow is vertical. Any of the buttons may be absent.
    Ref<ZLUIButton> upBtn, downBtn, leftBtn, rightBtn;
    Ref<Button> btnClose, btnClose2;
    bool UseCloseButton = false, UseCloseButton2 = false;
    Prefab itemPrefab;
    /// Cells side by side; an arrow pages by twice as many.
    int numOfRowCol = 1;

    std::vector<std::string> listItemlUnlocks;
    /// The cell touched last. Cells last until the picker opens again.
    Ref<UIItemBase> uiItemClicked;
    /// Hears (cell, `CHOOSE`) once a touched cell's id is stored, and (null, `CLOSE`) when the picker has hidden.
    UIItemBase::Callback YowlGroup_CallBack;
    /// The show animation has finished.
    bool isInitFinished = false;
    /// The suffix of the key that the choice is stored under.
    std::string idItem;

    void InitCallBack(UIItemBase::Callback callback) { YowlGroup_CallBack = std::move(callback); }
    /// Opens with the present group and this key suffix.
    void ShowItemGroup(std::string idItem = {});
    /// Opens with another group.
    void ShowItemsGroup(const DataItemGroup& group);
    void HideGroup();

    void SetItem(Config::ITEM_TYPE type, const std::string& id) const;
    std::string GetItem(Config::ITEM_TYPE type) const;
    int GetIdDefaultItem() const { return group().indexStart; }

    ZLUIView& view() const { return node().require<ZLUIView>(); }

    void onCreate() override;
    void onUpdate() override;

private:
    const DataItemGroup& group() const;
    void Open();
    void Init();
    void AddCell(const std::string& id, const Sprite& icon, const std::string& idEquip);
    void CellTouched(UIItemBase* cell, Config::Item_State state);
    void HideView_Finished();

    /// The scroll position along the picker's axis: 0 at the bottom or left, 1 at the top or right.
    float scrollPosition() const;
    /// Pages toward 1 or, with -1, toward 0.
    void Page(int direction);
    /// Scrolls to the nearest position that shows whole lines of cells, as a cut cell looks broken.
    void ScrollTo(float position);
    float wholeLines(float position) const;
    /// Design pixels from one line of cells to the next, and how far the strip can scroll.
    float linePitch() const;
    float slack() const;
    bool isScrolling() const;
    void EnableArrows(bool towardZero, bool towardOne);

    Ref<UIItemBase> _curyowItem;
};

} // namespace nursery
