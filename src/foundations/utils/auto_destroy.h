#pragma once

#include "engine/scene/component.h"

namespace nursery::Nuvo {

/// Some time after each activation, destroys its node or gives it back to the pool.
class AutoDestroy : public Component {
public:
    explicit AutoDestroy(float time = 0, bool isDestroy = false) : time(time), isDestroy(isDestroy) {}

    float time;
    bool isDestroy;

    void onEnable() override;

private:
    RoutineHandle countdown_;
};

} // namespace nursery::Nuvo
