#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"

/// The particle effects that many scenes share. Each adds a child to `parent` and gives its system, whose `settings`
/// may be changed further. It waits for `play` (or `restart`) unless it is to play on enable:
///
///     baby.effect = effects::stars(babyNode, {.at = {0, 2.5f}});
///     effects::steam(bowl, {.at = {0, 0.6f}, .playOnEnable = true});
namespace nursery::effects {

struct Options {
    /// In the parent's space, in world units.
    Vec2 at{0};
    int order = 100;
    /// Of the particles, their speed and the area that they start in.
    float scale = 1;
    bool playOnEnable = false;
    /// In place of the effect's own colours. Twinkles, water and bubbles are painted already.
    std::vector<Color> colors;
    /// In place of the effect's own area.
    Vec2 area{0};
};

// These play once.

/// Glints that fly apart: something is right, or clean.
ParticleSystem& sparkleBurst(Node& parent, const Options& options = {});
/// Stars that jump up and fall: a step is done.
ParticleSystem& stars(Node& parent, const Options& options = {});
/// Musical notes that float up.
ParticleSystem& notes(Node& parent, const Options& options = {});
/// A shot of paper that flutters down over much of the screen.
ParticleSystem& confetti(Node& parent, const Options& options = {});
/// Five bursts, one after another, over much of the screen.
ParticleSystem& fireworks(Node& parent, const Options& options = {});
/// Little clouds: something appears or vanishes.
ParticleSystem& puff(Node& parent, const Options& options = {});
ParticleSystem& splash(Node& parent, const Options& options = {});
ParticleSystem& crumbs(Node& parent, const Options& options = {});
/// A soap bubble bursts.
ParticleSystem& pop(Node& parent, const Options& options = {});

// These go on until they are stopped.

ParticleSystem& twinkles(Node& parent, const Options& options = {});
/// Fine dust that sinks.
ParticleSystem& powder(Node& parent, const Options& options = {});
ParticleSystem& steam(Node& parent, const Options& options = {});
/// Drops that fall, as from a shower head.
ParticleSystem& drops(Node& parent, const Options& options = {});
/// An unbroken jet that falls about two units, as from a tap; with `colors`, milk or juice.
ParticleSystem& waterStream(Node& parent, const Options& options = {});
ParticleSystem& soapBubbles(Node& parent, const Options& options = {});

} // namespace nursery::effects
