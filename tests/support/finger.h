#pragma once

#include "engine/scene/node.h"

/// The pointer, for tests that step frames themselves. Places are in the world; each call advances the run.
namespace nursery::finger {

void down(Vec2 place);
/// Moves in a straight line over some frames.
void slide(Vec2 to, int frames = 6);
void up();
void tap(Vec2 place);
void tap(const Component& control);

} // namespace nursery::finger
