/*
 * Moves a panel in and out, with a lock object active during both movements and a close button
 * that appears two seconds after opening begins. The view's completion events lift the lock, and
 * after hiding they also switch the whole node off. Derived panels extend those two steps by
 * overriding them and calling the base version.
 */
#include "hub/menu/menu_panel.h"

#include "engine/scene/node.h"
#include "foundations/ui/zl_ui_button.h"
#include "foundations/ui/zl_ui_view.h"

namespace nursery {

void MenuPanel::onStart() {
    closeBtn->OnPointerClickCallBack_Completed.add(this, &MenuPanel::TouchClose);
    popup->ShowBehavior.onCallback_Completed.add(this, &MenuPanel::ShowPopup_Finished);
    popup->HideBehavior.onCallback_Completed.add(this, &MenuPanel::HidePopup_Finished);
}

void MenuPanel::ShowPanel() {
    closeBtn->node().setActive(false);
    // The second tap of a double tap would land on whatever has just appeared under the finger.
    lockGroup->setActive(true);
    popup->ShowView();
    // The handle is kept so that CoverWith can cancel the wait.
    closeButtonDue_ = start(ShowCloseButton());
}

void MenuPanel::CoverWith(MenuPanel& cover) {
    // If the cover opens within the two seconds, the pending routine would otherwise bring the
    // button back on top of it.
    closeButtonDue_.stop();
    closeBtn->node().setActive(false);
    cover.popup->HideBehavior.onCallback_Completed.add(this, [this, &cover] {
        cover.popup->HideBehavior.onCallback_Completed.remove(this);
        closeBtn->node().require<ZLUIView>().ShowView();
    });
}

Routine MenuPanel::ShowCloseButton() {
    co_await seconds(2);
    closeBtn->node().require<ZLUIView>().ShowView();
}

void MenuPanel::TouchClose() {
    popup->HideView();
    lockGroup->setActive(true);
}

void MenuPanel::ShowPopup_Finished() {
    lockGroup->setActive(false);
}

void MenuPanel::HidePopup_Finished() {
    lockGroup->setActive(false);
    node().setActive(false);
}

} // namespace nursery
