#pragma once

#include "cooking/porridge/ingredient_item.h"
#include "engine/scene/prefab.h"
#include "engine/ui/scroll_view.h"
#include "foundations/ui/zl_ui_view.h"

namespace nursery {

/// A self-contained picker of a porridge ingredient: a popup with an upright list that is built once.
class IngredientGroup : public Component {
public:
    /// One for each cell; a sprite's name is its item's id.
    std::vector<Sprite> listSprites;
    Ref<ScrollView> scrollRect;
    Ref<Node> content;
    Ref<ZLUIButton> upBtn, downBtn;
    Ref<ZLUIView> popup;
    Ref<Button> closeBtn;
    /// Blocks the picker while it moves.
    Ref<Node> lockGroup;
    Prefab itemPrefab;
    Ref<IngredientItem> curItem;

    /// The owner hears (cell, `CHOOSE`) for a new choice, and (null, `CLOSE`) when the picker has hidden.
    void InitCallBack(IngredientItem::Callback callback) { callback_ = std::move(callback); }
    /// Builds the list, with the stored item as the chosen one.
    void Init();
    void TouchClose();
    void TouchUp() { page(1); }
    void TouchDown() { page(-1); }
    void ShowUpDownButton();

    void onStart() override;

protected:
    explicit IngredientGroup(Config::ITEM_TYPE type) : type_(type) {}

    void show();
    void shown() { lockGroup->setActive(false); }
    void hidden();
    void cellTouched(IngredientItem* cell, Config::Item_State state);
    /// Runs before the owner hears of a choice.
    virtual void chosen(const IngredientItem& /*cell*/) {}

private:
    void page(float direction);

    Config::ITEM_TYPE type_;
    IngredientItem::Callback callback_;
};

/// The flour picker. It leaves storing the choice to its owner.
class EatMakeChao_FlourGroup : public IngredientGroup {
public:
    using Item = EatMakeChao_FlourItem;

    std::vector<Sprite>& listFlourSprites = listSprites;
    Ref<ScrollView>& scrollRectFlour = scrollRect;
    Ref<Node>& contentFlour = content;
    Prefab& flourItemPrefab = itemPrefab;
    Ref<IngredientItem>& curFlourItem = curItem;

    EatMakeChao_FlourGroup() : IngredientGroup(Config::ITEM_TYPE::Eat_MakeChao_Flour) {}

    void InitListFlourItems() { Init(); }
    void FlourItem_CallBack(Item* cell, Config::Item_State state) { cellTouched(cell, state); }
    void FlourGroup_ShowView_Finished() { shown(); }
    void FlourGroup_HideView_Finished() { hidden(); }
    void ShowFlourGroup();
};

/// The vegetable picker. It stores the choice.
class EatMakeChao_FruitGroup : public IngredientGroup {
public:
    using Item = EatMakeChao_FruitItem;

    std::vector<Sprite>& listFruitSprites = listSprites;
    Ref<ScrollView>& scrollRectFruit = scrollRect;
    Ref<Node>& contentFruit = content;
    Prefab& fruitItemPrefab = itemPrefab;
    Ref<IngredientItem>& curFruitItem = curItem;

    EatMakeChao_FruitGroup() : IngredientGroup(Config::ITEM_TYPE::Eat_MakeChao_Fruit) {}

    void InitListFruitItems() { Init(); }
    void FruitItem_CallBack(Item* cell, Config::Item_State state) { cellTouched(cell, state); }
    void FruitGroup_ShowView_Finished() { shown(); }
    void FruitGroup_HideView_Finished() { hidden(); }
    void ShowFruitGroup() { show(); }

private:
    void chosen(const IngredientItem& cell) override;
};

} // namespace nursery
