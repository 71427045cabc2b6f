#pragma once

#include "engine/ui/canvas.h"

namespace nursery {

/// A window, its node's rectangle, onto a larger child that the pointer drags and flings.
class ScrollView : public RectClip {
public:
    enum class Axis { Horizontal, Vertical };

    explicit ScrollView(Axis axis = Axis::Vertical) : axis(axis) {}

    Axis axis;
    /// A child with a `UiRect`. Where it is shorter than the window it rests at its anchor.
    Ref<Node> content;
    /// Design pixels a second.
    Vec2 velocity{0};

    /// 0 shows the left end and 1 the right; 0 where all fits.
    float horizontalPosition();
    void setHorizontalPosition(float share);
    /// 0 shows the bottom and 1 the top; 1 where all fits.
    float verticalPosition();
    void setVerticalPosition(float share);

    /// Whether the content is longer than the window.
    bool canScroll() const;

    /// The pointer's side: it holds the content, moves it each frame by design pixels, and lets it go.
    void grab();
    void drag(Vec2 delta);
    void release() { held_ = false; }

    void onUpdate() override;
    void onDisable() override;

private:
    int along() const { return axis == Axis::Horizontal ? 0 : 1; }
    /// By how much the content is longer than the window, and how much of that lies beyond the left or bottom edge.
    float slack() const;
    float scrolled() const;
    void scrollTo(float distance);
    float share(Axis asked, float whenAllFits);
    void setShare(Axis asked, float share);

    bool held_ = false;
};

} // namespace nursery
