#pragma once

#include "foundations/ui/zl_ui_view.h"

namespace nursery {

/// The ways in which views come and go. Each shows within 0.4 s and hides within 0.25 s.
enum class Motion {
    Pop,  ///< Grows from nothing with a bounce.
    Fade, ///< Only fades.
    Zoom, ///< Fades while it grows a little, as popups do.
    SlideLeft,
    SlideRight,
    SlideTop,
    SlideBottom, ///< From and to that edge of the screen.
};

UiAnimation showAnimation(Motion motion);
UiAnimation hideAnimation(Motion motion);
/// The squeeze of a clicked button.
UiAnimation clickAnimation();

/// Makes a node a view, or gives its view another motion. It starts out visible unless the node is switched off.
ZLUIView& addView(Node& node, Motion motion = Motion::Pop);

/// The view on the node of a button, an image or any other component.
ZLUIView& viewOf(const Component& component);

} // namespace nursery
