#pragma once

#include "scenes/kit/effects.h"

namespace nursery {

/// Soap bubbles that rise from `options.at` and pop under the finger: a particle system whose node carries a
/// `Nuvo::BubbleTrigger`. With `isAutoHide` the node switches itself off at its start.
ParticleSystem& addPoppingBubbles(Node& parent, const effects::Options& options = {}, bool isAutoHide = false);

} // namespace nursery
