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
    /// Runs before the owner hears of a choice.
    virtual void chosen(const IngredientItem& /*cell*/) {}

private:
    void cellTouched(IngredientItem* cell, Config::Item_State state);
    void page(float direction);

    Config::ITEM_TYPE type_;
    IngredientItem::Callback callback_;
};

/// The flour picker. It leaves storing the choice to its owner.
class EatMakeChao_FlourGroup : public IngredientGroup {
public:
    EatMakeChao_FlourGroup() : IngredientGroup(Config::ITEM_TYPE::Eat_MakeChao_Flour) {}

    void ShowFlourGroup();
};

/// The vegetable picker. It stores the choice.
class EatMakeChao_FruitGroup : public IngredientGroup {
public:
    EatMakeChao_FruitGroup() : IngredientGroup(Config::ITEM_TYPE::Eat_MakeChao_Fruit) {}

    void ShowFruitGroup() { show(); }

private:
    void chosen(const IngredientItem& cell) override;
};

} // namespace nursery
