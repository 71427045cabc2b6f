#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundations/ui/ui_progress_bar.h"
#include "foundations/ui/zl_ui_button.h"
#include "scenes/kit/ui_basics.h"

namespace nursery {

/// The parts of a popup.
struct PopupParts {
    /// Switched off to begin with; the popup's own component goes here.
    Node& root;
    /// Below the root: the dimmed blocker and the panel.
    ZLUIView& view;
    /// What the popup shows goes here.
    Node& panel;
    /// Named "close", on the panel's top right corner; absent from a popup that has other ways out.
    Ref<ZLUIButton> close;
};

enum class PopupClose { WithButton, None };

/// A panel in the middle of the dimmed screen. Up to 1180 by 620 it fits every screen with its close button.
PopupParts addPopup(Node& canvas, std::string name, Vec2 size, PopupClose close = PopupClose::WithButton);
/// The same as a dialog: it chimes as it comes and goes, and a ribbon across its top edge bears a term.
PopupParts addHeadedPopup(Node& canvas, std::string name, Vec2 size, std::string term,
                          PopupClose close = PopupClose::WithButton);

/// The parts of a thought bubble.
struct BubbleParts {
    /// Its node is the bubble's: give it to `makeButton` for a bubble that is tapped.
    ZLUIView& view;
    Image& icon;
};

/// A round thought bubble around a picture, with its trail down to the left. The pin places its middle.
BubbleParts addThoughtBubble(Node& parent, std::string name, std::string_view icon, Pin pin = {});

/// The progress bar, top middle, hidden until it is shown.
UIProgressBar& addProgressBar(Node& canvas);

/// A scrolling window whose `content` lays its children out in cells, `lines` of them side by side.
ScrollView& addScrollList(Node& parent, std::string name, Pin pin, Vec2 size, ScrollView::Axis axis, Vec2 cellSize,
                          int lines = 1);

} // namespace nursery
