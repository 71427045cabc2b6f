#pragma once

#include "engine/ui/image.h"
#include "foundations/config/enums.h"
#include "foundations/ui/zl_ui_button.h"

namespace nursery {

/// A cell of an ingredient picker.
class IngredientItem : public Component {
public:
    using Callback = Action<IngredientItem*, Config::Item_State>;

    Ref<ZLUIButton> button;
    Ref<Image> bg, icon;
    Sprite sprite_Choose, sprite_Normal;
    /// Its name is the ingredient's id.
    Sprite iconSprite;
    Config::Item_State itemState = Config::Item_State::NORMAL;

    void InitItem(Sprite sprite, Config::Item_State state, Callback callback);
    void SetChooseItem() { show(Config::Item_State::CHOOSE); }
    void SetNormalItem() { show(Config::Item_State::NORMAL); }

    void onStart() override;

protected:
    void show(Config::Item_State state);
    void report() { callback_(this, itemState); }

private:
    Callback callback_;
};

/// A cell of the flour picker.
class EatMakeChao_FlourItem : public IngredientItem {
public:
    Config::Item_State& flourItemState = itemState;

    void ShowFlourItem() { show(itemState); }
    void TouchFlourItem() { report(); }
};

/// A cell of the vegetable picker.
class EatMakeChao_FruitItem : public IngredientItem {
public:
    Config::Item_State& fruitItemState = itemState;

    void ShowFruitItem() { show(itemState); }
    void TouchFruitItem() { report(); }
};

} // namespace nursery
