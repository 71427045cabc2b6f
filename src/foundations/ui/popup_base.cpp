/*
 * Forwards showing and hiding to the view, activating its own node first to show.
 */
#include "foundations/ui/popup_base.h"

#include "engine/scene/node.h"

namespace nursery {

void PopupBase::Show() {
    node().setActive(true);
    view->ShowView();
}

void PopupBase::Hide() {
    view->HideView();
}

} // namespace nursery
