#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace nursery {

class Toggle;

/// Toggles of which at most one is on.
class ToggleGroup : public Component {
public:
    /// Whether a click may turn off the one that is on.
    bool allowSwitchOff = false;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles_;
};

/// A control that a click turns on or off.
class Toggle : public Control {
public:
    explicit Toggle(bool isOn = false) : isOn_(isOn) {}

    /// Nodes that are active only while it is on, and only while it is off. Either may be absent.
    Ref<Node> whenOn, whenOff;
    /// In a group, the toggle that turns off reports before the one that turns on.
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Reports only a change.
    void setOn(bool on);
    void setOnWithoutNotify(bool on);
    void setGroup(ToggleGroup& group);

    void click() override;
    void onEnable() override { showState(); }

private:
    void set(bool on, bool notify);
    void showState();

    bool isOn_;
    Ref<ToggleGroup> group_;
};

} // namespace nursery
