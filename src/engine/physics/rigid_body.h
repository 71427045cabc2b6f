#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace nursery {

/// Makes the colliders on and below its node report contacts, and can let the node fall.
class RigidBody : public Component {
public:
    /// A kinematic body is moved by the game, as a dragged prop is. A dynamic one flies, falls and bumps; the game
    /// may still put it anywhere.
    enum class Type { Kinematic, Dynamic };

    explicit RigidBody(Type type = Type::Kinematic) : type(type) {}

    Type type;
    /// In the world, units a second.
    Vec2 velocity{0};
    /// Degrees a second, anticlockwise.
    float angularVelocity = 0;
    float gravityScale = 1;

    /// Twists the body for one step, as if it were a disc one unit across of mass 1.
    void addTorque(float torque);

    void onEnable() override;
    /// A body that is switched off comes to rest.
    void onDisable() override;
};

} // namespace nursery
