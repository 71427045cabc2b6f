#pragma once

#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"

namespace nursery {

/// A press on the UI, followed until it lifts: it ends as a click, as a drag of a scroll view, or as nothing.
class Press {
public:
    /// Positions are in the world.
    void begin(Node& hit, Vec2 position);
    void move(Vec2 position);
    void end(Vec2 position, bool mayClick);

    /// The control that the press began on, if any.
    Control* control() const { return control_.get(); }

private:
    Ref<Control> control_;
    Ref<ScrollView> scrollView_;
    Vec2 origin_{0}, last_{0};
    bool dragging_ = false;
};

/// The control that takes a press on a node, or null.
Control* controlOf(const Node& hit);

} // namespace nursery
