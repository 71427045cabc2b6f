/*
 * Runs a hint from its node's activation: enabling restarts the tap or drag, and disabling stops
 * the routine and its tweens.
 */
#include "foundations/hint/hint_hand.h"

#include "engine/tween/tween.h"

namespace nursery {

void HintHand::showTap(Vec2 at) {
    // Deactivating first makes the later activation call onEnable, even if the hint was already
    // showing.
    hide();
    node().setWorldPosition(at);
    path.clear();
    node().setActive(true);
}

void HintHand::showDrag(Vec2 from, Vec2 to) {
    hide();
    node().setWorldPosition(from);
    // The node must already stand at the start, since the path is in its space.
    path = {node().toWorld().inverse().point(to)};
    node().setActive(true);
}

void HintHand::hide() {
    node().setActive(false);
}

void HintHand::onDisable() {
    stopAllRoutines();
    if (!hand) return;
    tween::kill(*hand);
    tween::kill(hand->node());
}

void HintHand::restart() {
    hand->node().position = Vec2(0);
    hand->color.a = 1;
    if (path.empty())
        hand->play("Click", true);
    else
        start(Drag());
}

Routine HintHand::Drag() {
    hand->play("Down", false);
    co_await seconds(0.5f);
    const float legSeconds = moveSeconds / float(path.size());
    for (const Vec2 place : std::vector(path)) {
        tween::localMove(hand->node(), place, legSeconds).ease(Ease::InOutSine);
        co_await seconds(legSeconds);
    }
    tween::fade(*hand, 0, 0.25f).delay(0.2f);
    // The fade ends after 0.45 seconds, which leaves 0.35 without a visible hand before the next
    // pass.
    co_await seconds(0.8f);
    restart();
}

} // namespace nursery
