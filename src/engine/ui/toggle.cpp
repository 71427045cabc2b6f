/*
 * Keeps a toggle's state and its group in step: the setters and a click all end in one routine,
 * which stores the state, switches the two nodes, turns off the rest of the group and reports
 * last.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/node.h"

namespace nursery {

void Toggle::setOn(bool on) {
    set(on, true);
}

void Toggle::setOnWithoutNotify(bool on) {
    set(on, false);
}

void Toggle::setGroup(ToggleGroup& group) {
    if (group_) std::erase(group_->toggles_, Ref<Toggle>(this));
    group_ = group;
    std::erase(group.toggles_, Ref<Toggle>());
    group.toggles_.emplace_back(this);
}

void Toggle::click() {
    if (!isOn_ || !group_ || group_->allowSwitchOff) setOn(!isOn_);
}

void Toggle::set(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    showState();
    if (on && group_) {
        // Walks a copy, because a listener told of the change may call setGroup and alter the
        // list.
        for (const auto toggles = group_->toggles_; const auto& other : toggles)
            if (other && other.get() != this) other->set(false, notify);
    }
    if (notify) onValueChanged(on);
}

void Toggle::showState() {
    if (whenOn) whenOn->setActive(isOn_);
    if (whenOff) whenOff->setActive(!isOn_);
}

} // namespace nursery
