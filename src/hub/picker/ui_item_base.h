#pragma once

#include "engine/ui/image.h"
#include "foundations/config/enums.h"
#include "foundations/ui/zl_ui_button.h"

namespace nursery {

/// One cell of the item picker.
class UIItemBase : public Component {
public:
    using Callback = Action<UIItemBase*, Config::Item_State>;

    Ref<ZLUIButton> button;
    Ref<Image> bg, icon;
    Sprite sprite_Choose, sprite_Normal;

    /// The item's id; "-1" in the "none" cell.
    std::string id;
    Config::ITEM_TYPE itemType{};
    /// The picker's key suffix.
    std::string idItem;
    Sprite iconSprite;
    Config::Item_State itemState = Config::Item_State::NORMAL;
    /// Fits the icon by its width instead of its height. Either way it stays inside the cell.
    bool isScaleFollowX = false;
    Callback ITEM_CallBack;

    void InitItem(std::string id, Config::ITEM_TYPE itemType, std::string idItem, Sprite icon, Config::Item_State state,
                  Callback callback);
    void InitCallBack(Callback callback) { ITEM_CallBack = std::move(callback); }
    virtual void ShowItem();
    void SetChooseItem();
    void SetNormalItem();
    void TouchFlourItem() { ITEM_CallBack(this, itemState); }

    void onStart() override;
};

/// A fruit of the juice picker: shown at its own size, and greyed unless it is the chosen one.
class UIItemBaseFruitJuice : public UIItemBase {
public:
    void ShowItem() override;
};

} // namespace nursery
