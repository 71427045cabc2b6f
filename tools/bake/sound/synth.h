#pragma once

#include <functional>
#include <random>

#include "sound/samples.h"

namespace nursery::bake {

/// A value over the seconds since a sound began.
using Curve = std::function<double(double)>;

Curve constant(double value);

/// From one value to another by equal ratios, staying at the second.
Curve glide(double from, double to, double seconds);

/// A quick rise to 1, then dying away to almost nothing after the given time.
Curve strike(double seconds, double attack = 0.002);

/// A smooth rise and fall that is highest at the given share of its time.
Curve swell(double seconds, double top = 0.5);

/// One way in which a struck thing rings: a multiple of its frequency, a strength and a share of its time.
struct Mode {
    double ratio, gain, life;
};

/// The building blocks of the ready-made sounds, tuned to what one layer asks for. Frequencies are multiplied by
/// `pitch`.
struct Synth {
    double len = 1;   ///< Seconds.
    double pitch = 1; ///< A ratio.
    double rate = 1;  ///< Events a second.
    double loop = 0;  ///< The seconds of the loop that this sound is to fill, or 0.
    std::mt19937 dice;

    double random(double low, double high);

    /// A random value that is as likely in one octave as in another.
    double spread(double low, double high);

    /// The nearest frequency that has whole cycles in the loop, after it is multiplied by `ratio`.
    double fitted(double hertz, double ratio = 1) const;

    /// Drifts between -1 and 1, turning about `hertz` times a second.
    Curve drift(double hertz);

    Samples tone(double seconds, const Curve& hertz, const Curve& level,
                 const std::vector<double>& harmonics = {1}) const;

    /// A band of noise, about as loud as a tone of the same level; a higher `q` is narrower.
    Samples noise(double seconds, const Curve& hertz, double q, const Curve& level);

    /// A short burst of noise.
    Samples tick(double seconds, double hertz, double q);

    Samples struck(double seconds, double hertz, const std::vector<Mode>& modes) const;

    /// One bubble in water: low ones ring longer, and all rise as they near the surface.
    Samples bubble(double hertz, double rise = 0.1) const;

    /// Grains at random times and strengths; `grain` is told its time.
    Samples scatter(double seconds, double perSecond, const std::function<Samples(double)>& grain);

    /// One event after another at `rate`, for `len`, a little unevenly; `event` is told its number.
    Samples beats(const std::function<Samples(int)>& event);
};

} // namespace nursery::bake
