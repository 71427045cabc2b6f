#pragma once

#include "engine/scene/component.h"

namespace nursery {

/// A debugging aid: logs each contact with a boat.
class Test : public Component {
public:
    void onTriggerEnter(Collider& other) override;
};

/// A debugging aid: brings its node's renderer forward.
class TestSetSortingOrder : public Component {
public:
    void onStart() override;
};

/// A debugging aid: while the control on its node is pressed, the node follows the pointer.
class TestDragButton : public Component {
public:
    void onCreate() override;
    void onUpdate() override;

private:
    bool isPressed_ = false;
};

} // namespace nursery
