/*
 * Computes a rectangle from its anchors, its parent's area and its size delta, and places the node
 * by its anchor. The last anchor point is remembered, so positions are offsets from it.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/node.h"

namespace nursery {

UiRect& UiRect::of(Node& node) {
    UiRect* rect = node.get<UiRect>();
    return rect ? *rect : node.add<UiRect>();
}

Rect UiRect::parentArea() const {
    const UiRect* above = node().parent() ? node().parent()->getInParents<UiRect>() : nullptr;
    return above ? above->local() : Rect{};
}

Vec2 UiRect::size() const {
    // Between anchors 0 and 1 in a parent 400 wide, a delta of -20 gives 380.
    return anchorMin == anchorMax ? sizeDelta : parentArea().size() * (anchorMax - anchorMin) + sizeDelta;
}

UiRect& UiRect::setSize(Vec2 wanted) {
    // Correcting by the difference also works when stretched: from 380 to 300 the delta goes from
    // -20 to -100.
    sizeDelta += wanted - size();
    return *this;
}

Rect UiRect::local() const {
    const Vec2 extent = size();
    return {-extent * pivot, extent * (1.0f - pivot)};
}

Rect UiRect::world() const {
    return node().toWorld().bounds(local());
}

Vec2 UiRect::anchoredPosition() const {
    return node().position - anchorPoint_;
}

void UiRect::setAnchoredPosition(Vec2 offset) {
    followAnchor();
    node().position = anchorPoint_ + offset;
}

UiRect& UiRect::pin(Vec2 point, Vec2 offset) {
    // Read before the anchors change, so that a stretched rectangle keeps its present size.
    sizeDelta = size();
    anchorMin = anchorMax = point;
    setAnchoredPosition(offset);
    return *this;
}

UiRect& UiRect::stretch(Vec2 margin) {
    anchorMin = anchor::bottomLeft;
    anchorMax = anchor::topRight;
    sizeDelta = -2.0f * margin;
    setAnchoredPosition(Vec2(0));
    return *this;
}

void UiRect::followAnchor() {
    const Rect parent = parentArea();
    const Vec2 point = parent.min + parent.size() * glm::mix(anchorMin, anchorMax, pivot);
    node().position += point - anchorPoint_;
    anchorPoint_ = point;
}

} // namespace nursery
