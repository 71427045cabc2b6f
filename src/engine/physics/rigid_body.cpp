/*
 * Enters a body into the run's Dynamics while it is enabled, and turns torque into a change of
 * spin.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/dynamics.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace nursery {

void RigidBody::addTorque(float torque) {
    // Half the mass times the radius squared: 0.5 * 1 * 0.5 * 0.5 = 0.125.
    constexpr float inertiaOfDisc = 0.125f;
    angularVelocity += torque * gameTime::step / inertiaOfDisc / radiansPerDegree;
}

void RigidBody::onEnable() {
    perRun<Dynamics>().add(*this);
}

void RigidBody::onDisable() {
    perRun<Dynamics>().remove(*this);
    velocity = Vec2(0);
    angularVelocity = 0;
}

} // namespace nursery
