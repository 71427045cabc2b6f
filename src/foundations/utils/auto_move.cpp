/*
 * Drives the node with an endless relative tween whose update checks the position and calls Move
 * again past the bound.
 */
#include "foundations/utils/auto_move.h"

#include "engine/tween/tween.h"

namespace nursery {

void AutoMove::onStart() {
    posStart = node().worldPosition();
    Move();
}

void AutoMove::Move() {
    // Without this the old tween would keep moving the node beside the new one.
    tween::kill(node());
    node().setWorldPosition(posStart);
    tween::move(node(), dir, speedMove)
        .relative()
        .speedBased()
        .ease(type)
        .loops(Tween::endless, Loop::Incremental)
        .onUpdate(this, [this] {
            const Vec2 position = node().worldPosition();
            if (position.x > bound.x || position.y > bound.y) Move();
        });
}

} // namespace nursery
