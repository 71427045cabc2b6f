#pragma once

#include "care/pyjama/wear_sleep_item.h"
#include "engine/scene/prefab.h"
#include "engine/ui/scroll_view.h"
#include "foundations/ui/zl_ui_view.h"

namespace nursery {

/// A scrolling list of cells in the pyjama scene, with a marker on the chosen one. Its node has a view.
class WearSleepGroupItemBase : public Component {
public:
    Ref<ScrollView> scrollRect;
    Ref<Node> content;
    /// Each is optional. A list with `upBtn` scrolls vertically.
    Ref<ZLUIButton> upBtn, downBtn, leftBtn, rightBtn;
    Prefab selectItemPrefab;
    /// Cells side by side.
    int numOfRowCol = 1;
    int countItem = 0;
    std::string idItem;

    void ShowItemGroup(const std::string& id);
    virtual void ShowItemsGroup();
    void HideGroup();
    void TouchClose();

    /// Makes the cells afresh, and scrolls to the first.
    void Init();
    virtual void InitListYowlItems() {}
    /// Moves the marker to a cell.
    virtual void OnClickItem(const std::string& id, Node* object, bool isFirst);

    void TouchUp();
    void TouchDown();
    void TouchLeft();
    void TouchRight();
    void ShowUpDownButton();
    void ShowLeftRightButton();

    void onStart() override;
    void onUpdate() override;

protected:
    Node& SpawnItem(const std::string& id, Sprite icon, const Prefab& model);
    Node& SpawnItem(const SavedDesign& design, WearSleepItemBase::OnClick onClick, const Prefab& model);

private:
    ZLUIView& view() const;
    Node& marker();
    /// Takes the marker off its cell and out of sight.
    void parkMarker();
    void scrollTo(bool vertical, float position);
    void page(bool vertical, float direction);

    Ref<Node> selectItemTemp;
    bool isInitFinished = false, isInitFirst = false;
    /// The buttons are brought up to date when a drag or a new list has moved or resized the content.
    Vec2 shownAt{0};
};

} // namespace nursery
