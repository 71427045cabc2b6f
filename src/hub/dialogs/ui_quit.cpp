#include "hub/dialogs/ui_quit.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "foundations/ui/zl_ui_view.h"

namespace nursery {

void UIQuit::onCreate() {
    view->HideBehavior.onCallback_Completed.add(this, &UIQuit::HideView_Finished);
}

void UIQuit::onDestroy() {
    // A scene that ends under the open question must not leave the next one frozen.
    gameTime::setScale(1);
}

void UIQuit::Show(Action<> yes, Action<> no) {
    gameTime::setScale(0);
    onYes = std::move(yes);
    onNo = std::move(no);
    Show();
}

void UIQuit::OnClickYes() {
    gameTime::setScale(1);
    onYes();
}

void UIQuit::OnClickNo() {
    Hide();
}

void UIQuit::HideView_Finished() {
    gameTime::setScale(1);
    onNo();
    node().setActive(false);
}

} // namespace nursery
