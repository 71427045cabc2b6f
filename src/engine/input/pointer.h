#pragma once

#include "engine/base/math.h"

/// The one pointer: the first finger down, or the mouse, owns it until it lifts.
namespace nursery::pointer {

/// It went down in this frame.
bool pressed();
/// It is down, from the frame of the press up to the one before the release.
bool held();
/// It lifted in this frame. A press and its release never share a frame.
bool released();
/// This frame's release came from `cancel`, so it is no tap.
bool cancelled();

/// Where it is or last was, in screen pixels from the bottom left.
Vec2 screenPosition();
/// The same, seen through the main camera.
Vec2 worldPosition();

/// Keeps this frame's press from the colliders; the UI calls it between `advance` and `sendToColliders`.
void claim();
/// Whether the latest press was claimed.
bool isClaimed();

// What the window reports. Positions are screen pixels from the bottom left.

using Finger = std::int64_t;
inline constexpr Finger mouse = -1;

void fingerDown(Finger finger, Vec2 position);
void fingerMove(Finger finger, Vec2 position);
void fingerUp(Finger finger);
/// Lifts whichever finger owns the pointer, as when the window loses focus.
void cancel();

// The frame's phases.

/// Takes the next press, move or release from what was reported.
void advance();
/// Calls the pointer handlers of the pressed collider's node. A press goes to the top-most collider whose node has a
/// live component that overrides a pointer handler; it passes through all others.
void sendToColliders();

} // namespace nursery::pointer
