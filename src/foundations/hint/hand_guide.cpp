/*
 * Places the pointing hand under any parent by undoing that parent's transform, and builds the
 * endless drag loop as one timed sequence.
 */
#include "foundations/hint/hand_guide.h"

#include "engine/scene/prefab.h"

namespace nursery {

HandGuide& HandGuide::spawn(Node& parent, Vec2 position) {
    return Prefab::load("HandGuide/HandGuide").instantiate<HandGuide>(parent, [&](Node& hand) {
        const Affine space = parent.toWorld();
        const Vec2 parentScale{glm::length(space.x), glm::length(space.y)};
        // Under a parent scaled by 2 the hand's scale is halved; a zero scale is skipped, as it
        // cannot be divided by.
        if (parentScale.x > 0 && parentScale.y > 0) hand.scale /= parentScale;
        hand.position = space.inverse().point(position);
    });
}

Tween HandGuide::loopDrag(Vec2 posEnd, float timeMove, float timeReload) {
    constexpr float moveAt = 0.5f, hideAt = 1.5f;
    const auto press = [this, from = node().position] {
        node().position = from;
        SetShowHand(true);
        SetTutDrag();
    };
    return tween::sequence(this)
        .insertCallback(0, press)
        .insert(moveAt, tween::move(node(), posEnd, timeMove).ease(Ease::Linear))
        .insertCallback(hideAt, [this] { SetShowHand(false); })
        .insertCallback(moveAt + timeMove + timeReload, {})
        .loops(Tween::endless);
}

} // namespace nursery
