/*
 * Sets a canvas scaler once by the screen's aspect, and refits a list whenever its children
 * change.
 */
#include "foundations/screen/ui_fit.h"

#include "engine/scene/node.h"

namespace nursery {

void ZLCanvasScaler::onStart() {
    canvasScaler = node().require<CanvasScaler>();
    canvasScaler->matchWidthOrHeight = screen::aspect() > 1.8066666f ? 1 : 0;
}

void UIContentSizeFix::onChildrenChanged() {
    // Exactly `childCheck` children still count as few: by default 6 cover the parent and 7 grow.
    const bool isLong = int(node().children().size()) > childCheck;
    contentSizeFitter->verticalFit =
        isLong ? ContentSizeFitter::Fit::PreferredSize : ContentSizeFitter::Fit::Unconstrained;
    if (isLong) return;
    UiRect& rect = UiRect::of(node());
    rect.pivot = anchor::topLeft;
    rect.stretch();
}

} // namespace nursery
