#pragma once

#include "care/bath/shower_scene.h"
#include "scenes/kit/hints.h"
#include "scenes/kit/world.h"

/// What the files that build the bath share.
namespace nursery::bath {

/// The sorting orders, back to front.
enum Order {
    TubBack = 1,
    Water,
    Suds,
    Stream,
    Baby,
    WaterFront,
    SudsFront,
    Arms,
    TubFront,
    Gel,
    Foam,
    Props = 20,
    Spray = 30
};

inline constexpr int propLayer = 8;
inline constexpr float babyScale = 1.5f;

/// A prop that the scene's press finds. Its looks belong on its child "picture", which wobbles when it is pressed.
Node& addBathProp(Node& root, std::string name, Vec2 position, Vec2 size);

/// The shadow of what stands at a place.
void addContactShadow(Node& root, Vec2 position);

/// The toys and the effects of their games; each toy adds its hint.
void addToys(Node& root, Shower::ShowerScene& scene, std::vector<HintState>& hints);

} // namespace nursery::bath
