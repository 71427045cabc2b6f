#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/ease.h"

namespace nursery::rigs {

/// How the values of a channel combine.
enum class Blend {
    Move,   ///< Counts from 0, and can be added.
    Turn,   ///< The same in degrees, and fades the short way round.
    Tint,   ///< Fades, but is not added.
    Switch, ///< Jumps.
};

/// A channel's value at a time.
struct Key {
    float time = 0;
    /// Without one, what lies below the clip shows through.
    std::optional<float> value;
    /// How the key is arrived at; without one, in a jump.
    std::optional<Ease> ease;
};

/// One channel over time. It has at least one key, and its keys are in order.
struct Curve {
    int channel = 0;
    Blend blend = Blend::Move;
    std::vector<Key> keys;

    float at(float time, float below) const;
};

/// A sine that is added to a channel between two times.
struct Wobble {
    int channel = 0;
    float size = 0, cycles = 1, phase = 0, from = 0, to = 1;

    float at(float time) const;
};

/// A named moment of a clip.
struct Signal {
    float time = 0;
    std::string name;
};

/// An animation, reduced to curves on a rig's channels.
struct Clip {
    float length = 0.5f;
    bool loops = false;
    bool additive = false;
    std::vector<Curve> curves;
    std::vector<Wobble> wobbles;
    std::vector<Signal> signals;
    /// Clips that loop along with this one, their own layers included.
    std::vector<std::shared_ptr<const Clip>> layers;

    /// Lays the clip over a pose, `trackTime` seconds after its start.
    void apply(std::vector<float>& pose, float trackTime, bool loop, float weight) const;
};

} // namespace nursery::rigs
