/*
 * Shows a menu of food buttons and reports the one picked. When the view has finished appearing,
 * the menu activates its buttons, and each pops its icon in after a growing delay. A click travels
 * from the ZLUIButton through the button's callback to the menu, which marks the choice and passes
 * its type on to the registered listener. The lockGroup node doubles as a state flag: it is active
 * from the moment hiding starts, and clicks that arrive then are dropped.
 */
#include "feeding/eat/food_menu.h"

#include "engine/scene/node.h"
#include "foundations/config/config.h"
#include "foundations/ui/zl_ui_button.h"
#include "foundations/ui/zl_ui_view.h"
#include "foundations/utils/utils.h"

namespace nursery {

void Eat2_MenuGroup_ItemType::onStart() {
    node().require<ZLUIButton>().OnPointerClickCallBack_Completed.add(
        this, &Eat2_MenuGroup_ItemType::TouchMenuGroup_ItemType);
    // Dispatches virtually, so a porridge button starts with the sprite for the configured age.
    SetSprite(false);
}

void Eat2_MenuGroup_ItemType::SetSprite(bool isSelected) {
    icon->sprite = isSelected ? sprite_selected : sprite_normal;
}

void Eat2_MenuGroup_ItemType::Reset() {
    node().scale = Vec2(0);
}

void Eat2_MenuGroup_ItemType::ShowMenuGroup_ItemType(float delay) {
    icon->node().setActive(false);
    Nuvo::UtilsExtension::StartDelayMethod(*this, delay, [this] {
        icon->node().setActive(true);
        ShowIconView();
    });
}

void Eat2_MenuGroup_ItemType::ShowIconView() {
    constexpr float begin = 0.05f;
    Node& picture = icon->node();
    // A tween left from an earlier showing would go on writing over the start values set below.
    sequence_showIconview.kill();
    picture.scale = Vec2(0);
    picture.rotation = -30;
    icon->color.a = 0;
    // Both motions begin at 0.05 s and the fade at 0.25 s; the turn ends last, at 0.85 s.
    sequence_showIconview = tween::sequence(this)
                                .insert(begin, tween::scale(picture, 0.8f, 0.4f).ease(Ease::OutBack))
                                .insert(begin, tween::rotate(picture, 0, 0.8f).ease(Ease::OutBack))
                                .insert(begin + 0.2f, tween::fade(*icon, 1, 0.2f).ease(Ease::OutBack));
}

void Eat2_MenuGroup_ItemType_Chao::SetSprite(bool isSelected) {
    if (Config::isOneYearOld()) return Eat2_MenuGroup_ItemType::SetSprite(isSelected);
    icon->sprite = isSelected ? sprite_selected_baby3y : sprite_normal_baby3y;
}

void Eat2_MenuGroup::onStart() {
    for (const auto& button : listMenuGroupItemTypes) {
        button->Init({this, &Eat2_MenuGroup::MenuGroup_ItemType_Callback});
        button->node().setActive(false);
    }
    auto& view = node().require<ZLUIView>();
    view.ShowBehavior.onCallback_Completed.add(this, &Eat2_MenuGroup::MenuGroup_ShowView_Finished);
    view.HideBehavior.onCallback_Completed.add(this, &Eat2_MenuGroup::MenuGroup_HideView_Finished);
}

void Eat2_MenuGroup::ShowMenuGroup() {
    // The buttons come back in MenuGroup_ShowView_Finished, once the view has arrived.
    for (const auto& button : listMenuGroupItemTypes) button->node().setActive(false);
    lockGroup->setActive(false);
    node().require<ZLUIView>().ShowView();
}

void Eat2_MenuGroup::HideMenuGroup() {
    lockGroup->setActive(true);
    node().require<ZLUIView>().HideView();
}

void Eat2_MenuGroup::ResetSelected() {
    for (const auto& button : listMenuGroupItemTypes) button->SetSelected(false);
}

void Eat2_MenuGroup::MenuGroup_ItemType_Callback(Eat2_MenuGroup_ItemType& button) {
    // A click that ends while the menu leaves would clear the table, with no menu left to choose from.
    if (lockGroup->isActive()) return;
    currMenuGroup_ItemType = button.eatGameType;
    // Clearing all of them first leaves just the clicked button marked, also when it was marked
    // before.
    ResetSelected();
    button.SetSelected(true);
    Eat2_MenuGroup_CallBack(currMenuGroup_ItemType);
}

void Eat2_MenuGroup::MenuGroup_HideView_Finished() {
    node().setActive(false);
}

void Eat2_MenuGroup::MenuGroup_ShowView_Finished() {
    int place = 0;
    for (const auto& button : listMenuGroupItemTypes) {
        button->node().setActive(true);
        // The delays run 0, 0.2, 0.4 s and so on, in list order.
        button->ShowMenuGroup_ItemType(0.2f * float(place++));
    }
}

} // namespace nursery
