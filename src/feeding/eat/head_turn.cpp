/*
 * Layers four looping clips over a looping idle and weights them by the offset from baby to
 * target; Blend does nothing until PlayMixBlend has created the track entries.
 */
#include "feeding/eat/head_turn.h"

#include <cmath>

#include "engine/scene/node.h"

namespace nursery {

void BabyHeadTurn::PlayMixBlend() {
    babyAnimation->play(animIdle, true);
    up = babyAnimation->play(animUp, true, 3);
    down = babyAnimation->play(animDown, true, 4);
    left = babyAnimation->play(animLeft, true, 1);
    right = babyAnimation->play(animRight, true, 2);
    for (const auto& entry : {up, down, left, right}) entry->alpha = 0;
}

void BabyHeadTurn::Blend() {
    if (!posTarget || !up) return;
    // With both factors at 1, an offset of (-0.5, 0.2) gives left 0.5 and up 0.2.
    const Vec2 way = posTarget->worldPosition() - babyAnimation->node().worldPosition();
    (way.x <= 0 ? left : right)->alpha = std::abs(way.x) * deltaX;
    (way.y <= 0 ? down : up)->alpha = std::abs(way.y) * deltaY;
}

} // namespace nursery
