#pragma once

#include "engine/scene/component.h"

namespace nursery {

/// Reports each activation and deactivation of its node.
class CallbackOnEnable : public Component {
public:
    Event<> onCallEnable, onCallDisable;

    void onEnable() override { onCallEnable(); }
    void onDisable() override { onCallDisable(); }
};

} // namespace nursery
