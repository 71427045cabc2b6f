/*
 * Opens, pages and closes an upright menu. A page turn moves the scroll position smoothly, and its
 * end sets the arrow buttons anew by where the list then stands.
 */
#include "feeding/eat/choice_menu.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "foundations/ui/zl_ui_view.h"

namespace nursery {

void EatPagedMenu::onStart() {
    upBtn->OnPointerClickCallBack_Completed.add(this, &EatPagedMenu::TouchUp);
    downBtn->OnPointerClickCallBack_Completed.add(this, &EatPagedMenu::TouchDown);
    // The node is switched off only once the view has finished hiding, so its animation can play
    // out.
    node().require<ZLUIView>().HideBehavior.onCallback_Completed.add(this, &EatPagedMenu::HideView_Finished);
}

void EatPagedMenu::ShowPizza3yGroup() {
    node().require<ZLUIView>().ShowView();
    ShowUpDownButton();
}

void EatPagedMenu::Hide() {
    node().require<ZLUIView>().HideView();
}

void EatPagedMenu::ShowUpDownButton() {
    const float position = scrollRect->verticalPosition();
    // Position 1 is the top of the list and 0 the bottom.
    upBtn->SetInteractable(position < 1);
    downBtn->SetInteractable(position > 0);
}

void EatPagedMenu::Page(float direction) {
    constexpr float entriesPerPage = 3;
    upBtn->SetInteractable(false);
    downBtn->SetInteractable(true);
    // A share of the whole list: with 12 entries a step is 0.25, and from 0.9 upwards it stops at
    // 1.
    const float step = direction * entriesPerPage / float(content->children().size());
    tween::value(
        this, [this] { return scrollRect->verticalPosition(); },
        [this](float position) { scrollRect->setVerticalPosition(position); },
        std::clamp(scrollRect->verticalPosition() + step, 0.0f, 1.0f), 0.2f)
        .onComplete(this, &EatPagedMenu::ShowUpDownButton);
}

} // namespace nursery
