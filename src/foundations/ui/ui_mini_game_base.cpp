/*
 * Runs a dialog through its view, whose hide completion event deactivates the dialog's node.
 */
#include "foundations/ui/ui_mini_game_base.h"

#include "engine/scene/node.h"

namespace nursery {

void UIMiniGameBase::onStart() {
    view->HideBehavior.onCallback_Completed.add(this, &UIMiniGameBase::HideView_Finished);
    btnClose->OnPointerClickCallBack_Completed.add(this, &UIMiniGameBase::OnClickClose);
}

void UIMiniGameBase::Show() {
    node().setActive(true);
    view->ShowView();
}

void UIMiniGameBase::Hide() {
    // An inactive view has nothing to animate away, so the node is switched off without waiting
    // for the completion event.
    if (view->node().isActiveInTree())
        view->HideView();
    else
        node().setActive(false);
}

void UIMiniGameBase::HideView_Finished() {
    node().setActive(false);
}

void UIMiniGameBase::OnClickClose() {
    Hide();
}

} // namespace nursery
