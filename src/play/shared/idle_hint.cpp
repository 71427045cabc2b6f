/*
 * Counts down while the pointer is not held and the game wants a move, then asks for a move and
 * has the hand show it as a drag.
 */
#include "play/shared/idle_hint.h"

#include "engine/input/pointer.h"
#include "engine/scene/time.h"

namespace nursery {
namespace {

constexpr float patience = 5;
constexpr float secondsPerHint = 2.2f;

} // namespace

void IdleHint::onUpdate() {
    if (pointer::held() || !isWanted()) {
        secondsToHint_ = patience;
        return hand->hide();
    }
    secondsToHint_ -= gameTime::delta();
    if (secondsToHint_ > 0) return;
    const std::optional<Move> move = suggest();
    // The countdown stays spent, so suggest is asked again in the next frame.
    if (!move) return hand->hide();
    hand->showDrag(move->from, move->to);
    secondsToHint_ = secondsPerHint;
}

} // namespace nursery
