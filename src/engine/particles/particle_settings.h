#pragma once

#include <vector>

#include "engine/graphics/sprite.h"

namespace nursery {

/// Each particle draws its own value between the two.
struct Spread {
    Spread(float value) : low(value), high(value) {}
    Spread(float low, float high) : low(low), high(high) {}

    float low, high;
};

/// What a particle system emits and how that moves. Lengths are world units, angles degrees, times seconds.
struct ParticleSettings {
    /// Particles let out together, some time into each round.
    struct Burst {
        int count = 0;
        float at = 0;
    };

    /// Each particle takes one of the sprites and one of the colours.
    std::vector<Sprite> sprites;
    std::vector<Color> colors{Color::white()};

    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    /// The length of a round, and whether rounds follow one another.
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    int maxParticles = 300;

    /// Particles start within a box of this size around the node, or within the ellipse that fits it.
    Vec2 area{0};
    bool roundArea = true;
    /// Particles stay behind when the node moves; otherwise they move, turn and scale with it.
    bool worldSpace = true;

    Spread lifetime = 1;
    Spread speed = 0;
    /// Anticlockwise from the node's +x: 90 is up.
    Spread direction{0, 360};
    /// Downward acceleration; negative rises.
    float gravity = 0;
    /// How quickly speed is lost, as a share per second.
    float drag = 0;
    /// How far particles drift from side to side, and how often a second.
    float sway = 0;
    Spread swayRate{0.4f, 0.8f};

    /// Times the sprite's own size.
    Spread size = 1;
    /// Factors at even steps from birth to death.
    std::vector<float> sizeOverLife{1};
    std::vector<float> alphaOverLife{1};
    Spread rotation = 0;
    /// Degrees a second.
    Spread spin = 0;
    /// Turns over like paper, so many times a second.
    Spread flutter = 0;
    /// Points the sprite's +x along its flight.
    bool alignToFlight = false;
};

} // namespace nursery
