#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundations/config/enums.h"

namespace nursery {

/// One button of the food menu. Its node has a `ZLUIButton`.
class Eat2_MenuGroup_ItemType : public Component {
public:
    Config::EAT_GAMETYPE eatGameType{};
    Action<Eat2_MenuGroup_ItemType&> MenuGroup_ItemType_Callback;
    Sprite sprite_normal, sprite_selected;
    Ref<Image> icon;

    void Init(Action<Eat2_MenuGroup_ItemType&> callback) { MenuGroup_ItemType_Callback = std::move(callback); }
    virtual void SetSprite(bool isSelected);
    void SetSelected(bool isSelected) { SetSprite(isSelected); }
    void Reset();
    /// Pops the icon in after a while.
    void ShowMenuGroup_ItemType(float delay);
    void ShowIconView();
    void TouchMenuGroup_ItemType() { MenuGroup_ItemType_Callback(*this); }

    void onStart() override;

private:
    Sequence sequence_showIconview;
};

/// The porridge button, which stands for the dishes of a three-year-old.
class Eat2_MenuGroup_ItemType_Chao : public Eat2_MenuGroup_ItemType {
public:
    Sprite sprite_normal_baby3y, sprite_selected_baby3y;

    void SetSprite(bool isSelected) override;
};

/// The menu of the five kinds of food. Its node has a `ZLUIView`.
class Eat2_MenuGroup : public Component {
public:
    std::vector<Ref<Eat2_MenuGroup_ItemType>> listMenuGroupItemTypes;
    Config::EAT_GAMETYPE currMenuGroup_ItemType{};
    /// Keeps touches from the buttons while the menu hides.
    Ref<Node> lockGroup;
    Action<Config::EAT_GAMETYPE> Eat2_MenuGroup_CallBack;

    void InitCallBack(Action<Config::EAT_GAMETYPE> callback) { Eat2_MenuGroup_CallBack = std::move(callback); }
    void ShowMenuGroup();
    void HideMenuGroup();
    void ResetSelected();

    void onStart() override;

private:
    void MenuGroup_ItemType_Callback(Eat2_MenuGroup_ItemType& button);
    void MenuGroup_ShowView_Finished();
    void MenuGroup_HideView_Finished();
};

} // namespace nursery
