#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace nursery {

/// Points of a rectangle, as shares of its size: for anchors, pivots and alignment.
namespace anchor {

inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};

} // namespace anchor

/// A UI node's rectangle, in design pixels, anchored in the nearest rectangle above it. `Node::position` stays the
/// place of the pivot and may be set or tweened freely: the layout only shifts it when its anchor moves.
class UiRect : public Component {
public:
    explicit UiRect(Vec2 size = Vec2(0)) : sizeDelta(size) {}

    /// The node's rectangle, added if it has none.
    static UiRect& of(Node& node);

    Vec2 anchorMin = anchor::centre, anchorMax = anchor::centre;
    Vec2 pivot = anchor::centre;
    /// What the size adds to the span between the anchors; with both on one point, the size itself.
    Vec2 sizeDelta;

    Vec2 size() const;
    UiRect& setSize(Vec2 size);
    /// The edges, in the node's own space.
    Rect local() const;
    /// The upright rectangle around it in the world.
    Rect world() const;

    /// The pivot's offset from its anchor.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 offset);

    /// Pins the pivot at an offset from one point of the parent, as in `pin(anchor::topLeft, {76, -74})`.
    UiRect& pin(Vec2 point, Vec2 offset = Vec2(0));
    /// Covers the parent, but for a margin on each side.
    UiRect& stretch(Vec2 margin = Vec2(0));

    /// Moves the node by as much as its anchor has moved. The layout calls it every frame.
    void followAnchor();

    void onCreate() override { followAnchor(); }

private:
    Rect parentArea() const;

    Vec2 anchorPoint_{0};
};

} // namespace nursery
