#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/skeleton/animator.h"
#include "foundations/hint/hint_hand.h"

namespace nursery {

/// The hand's skeleton alone, above the UI, with its fingertip on its node.
SkeletonAnimation& addHand(Node& parent);

/// A hand that is switched off to begin with. While its node is active it taps at one place, or drags through
/// several; places are in the parent's space.
HintHand& addHintHand(Node& parent, std::string name, const std::vector<Vec2>& places = {Vec2(0)});

/// One state of a scene's hint hand: it taps at one place, drags through several, and with none shows nothing.
struct HintState {
    std::string name;
    std::vector<Vec2> places;
};

/// An animator whose states are hints, for `play` or `setTrigger`. It starts with no hand showing.
Animator& addHintAnimator(Node& parent, std::string name, const std::vector<HintState>& states);

} // namespace nursery
