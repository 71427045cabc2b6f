#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace nursery {

class Canvas;
class Control;
class Node;

/// The UI as a whole: what lies under the pointer, and its share of each frame.
namespace ui {

/// The nodes that stop the pointer at a screen position, top-most first.
std::vector<Node*> raycast(Vec2 screenPosition);

/// Whether any does at the pointer's position.
bool isPointerOver();

/// A control, and a part of the screen (pixels from the bottom left) whose middle hits it.
struct Target {
    Control* control;
    Rect screenRect;
};

/// The interactable controls that a finger can reach: not those that are covered, clipped away or off screen.
std::vector<Target> targets();

/// Hands this frame's pointer to the controls. A press that lands on the UI is kept from the colliders.
void dispatchPointer();

/// Lays out every canvas.
void layOut();
/// The same, only if a canvas was enabled since.
void layOutNewCanvases();

/// Makes a canvas known; it does so itself.
void enlist(Canvas& canvas);

} // namespace ui
} // namespace nursery
