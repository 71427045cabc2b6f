#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace nursery {

/// A piece of UI that can be pressed. It stops the pointer also while it is not interactable.
class Control : public Component {
public:
    bool interactable = true;
    /// How far, in design pixels, it can be hit beyond what it shows.
    float hitPadding = 10;
    /// Multiplies what is on and below its node while it is not interactable.
    Color disabledTint;

    /// Pressed, and released anywhere.
    Event<> onDown, onUp;

    /// In its node's space: the node's `UiRect`, or else its graphic's area, and the padding.
    Rect hitArea() const;

    /// It was pressed and released, and not dragged.
    virtual void click() = 0;
};

/// A control that reports clicks.
class Button : public Control {
public:
    Event<> onClick;

    void click() override { onClick(); }
};

} // namespace nursery
