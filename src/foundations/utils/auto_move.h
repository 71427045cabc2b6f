#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace nursery {

/// Drifts its node along, like a cloud, and starts over where it began once it is right of or above `bound`.
class AutoMove : public Component {
public:
    /// The step of one loop.
    Vec2 dir{0};
    /// World units a second.
    float speedMove = 1;
    Ease type = Ease::Linear;
    Vec2 bound{0};
    Vec2 posStart{0};

    void onStart() override;

private:
    void Move();
};

} // namespace nursery
