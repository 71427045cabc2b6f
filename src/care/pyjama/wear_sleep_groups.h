#pragma once

#include "care/pyjama/wear_sleep_data.h"
#include "care/pyjama/wear_sleep_group_item_base.h"

namespace nursery {

/// The design panel's list: colours, patterns or stickers, whichever tab is on, in two rows that fill it.
class WearSleepGroupItem : public WearSleepGroupItemBase {
public:
    Prefab itemPrefab;

    using WearSleepGroupItemBase::ShowItemsGroup;
    void ShowItemsGroup(const std::string& name);
    void InitListYowlItems() override;
    void OnClickItem(const std::string& id, Node* object, bool isFirst) override;

private:
    WearSleepData dataItemGroup;
    /// The kinds of list that have been shown.
    std::vector<TypeWearSleep> listTypeOnClicked;
};

/// What the lists with thumbnails of saved designs share.
class WearSleepGroupOfDesigns : public WearSleepGroupItemBase {
public:
    /// The thumbnails for one-year-olds and for three-year-olds.
    Prefab itemPrefabClothes1, itemPrefabClothes2;

protected:
    void spawnThumbnails(const WearSleepItemBase::OnClick& onClick);
    /// False when the design's files have gone.
    static bool loadIntoTemplate(const std::string& name);

    /// As thumbnails.
    std::vector<SavedDesign> designs;
};

/// The saved designs, to be painted on further.
class WearSleepGroupItemCollection : public WearSleepGroupOfDesigns {
public:
    void ShowItemsGroup() override;
    void InitListYowlItems() override;
    void OnClickItem(const std::string& id, Node* object, bool isFirst) override;
};

/// The pyjamas to choose from: the ready-made ones, then the saved designs.
class WearSleepGroupSample : public WearSleepGroupOfDesigns {
public:
    Prefab itemPrefab;

    /// Dresses the baby in the first item of a list.
    void WearFirst(const std::string& name);
    using WearSleepGroupItemBase::ShowItemsGroup;
    void ShowItemsGroup(const std::string& name);
    void InitListYowlItems() override;
    void OnClickItem(const std::string& id, Node* object, bool isFirst) override;
    void OnClickItemDraw(const std::string& id, Node* object, bool isFirst);

private:
    /// The design that is being worn cannot be deleted.
    void select(Node* cell);

    WearSleepData dataItemGroup;
    Ref<Node> currentItemSelect;
};

} // namespace nursery
