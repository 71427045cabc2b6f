#pragma once

#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "foundations/config/enums.h"
#include "foundations/ui/zl_ui_button.h"

namespace nursery {

/// An upright list that pages by three entries and leaves once one is chosen. Its node has a `ZLUIView`.
class EatPagedMenu : public Component {
public:
    Ref<ScrollView> scrollRect;
    /// Each child is an entry.
    Ref<Node> content;
    Ref<ZLUIButton> upBtn, downBtn;

    /// Opens the menu, whichever it is.
    void ShowPizza3yGroup();
    void ShowUpDownButton();
    void TouchUp() { Page(1); }
    void TouchDown() { Page(-1); }

    void onStart() override;

protected:
    void Hide();

private:
    void Page(float direction);
    void HideView_Finished() { node().setActive(false); }
};

/// One entry of an `EatChoiceMenu`.
template <class Choice>
class EatChoice : public Component {
public:
    Choice value{};
    Ref<ZLUIButton> button;
    Action<Choice> ITEM_CallBack;

    void InitCallBack(Action<Choice> callback) { ITEM_CallBack = std::move(callback); }
    void TouchItem() { ITEM_CallBack(value); }

    void onStart() override { button->OnPointerClickCallBack_Completed.add(this, &EatChoice::TouchItem); }
};

/// A menu of a three-year-old's drinks or dishes.
template <class Choice>
class EatChoiceMenu : public EatPagedMenu {
public:
    void InitCallBack(Action<Choice> callback) {
        owner_ = std::move(callback);
        for (Node* entry : content->children())
            entry->require<EatChoice<Choice>>().InitCallBack({this, &EatChoiceMenu::Item_CallBack});
    }

    void Item_CallBack(Choice choice) {
        owner_(choice);
        Hide();
    }

private:
    Action<Choice> owner_;
};

using Eat2_Milk3yGroup = EatChoiceMenu<Config::MILK3Y_TYPE>;
using Eat2_Milk3yGroup_ItemType = EatChoice<Config::MILK3Y_TYPE>;
using Eat2_Pizza3yGroup = EatChoiceMenu<Config::PIZZA3Y_TYPE>;
using Eat2_Pizza3yGroup_ItemType = EatChoice<Config::PIZZA3Y_TYPE>;

} // namespace nursery
