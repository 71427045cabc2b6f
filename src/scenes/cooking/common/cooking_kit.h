#pragma once

#include "cooking/base/stirring_scene.h"
#include "scenes/feeding/kitchen/kitchen.h"
#include "scenes/kit/effects.h"

namespace nursery {

/// A prop that calls its controller when it is pressed, over a part of a picture.
template <class Prop>
Prop& addPressProp(Node& parent, std::string name, Vec2 position, Vec2 size) {
    return addZone(parent, std::move(name), position, size).node().template add<Prop>();
}

/// A breath of steam that ends by itself.
ParticleSystem& addSteamPuff(Node& parent, Vec2 at, float width);
/// Stars over a dish that has just got an ingredient, and the celebration of a finished one.
ParticleSystem& addStepStars(Node& parent, Vec2 at);
ParticleSystem& addFinishStars(Node& parent, Vec2 at);

/// The middle of the opening of a bowl that is stirred.
Vec2 bowlCentre();
/// The mat, the spoon, the bowl's stir prop "bowl", the progress bar and the effects of stirring.
void addStirring(Node& root, Node& canvas, StirringScene& scene, Color splashes);
/// The place and the size of the resting spoon.
Vec2 spoonPlace();
Vec2 spoonSize();

} // namespace nursery
