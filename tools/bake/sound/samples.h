#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace nursery::bake {

constexpr int kRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;

/// One channel of sound at `kRate`.
using Samples = std::vector<float>;

inline size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kRate));
}
inline double secondsOf(size_t samples) {
    return static_cast<double>(samples) / kRate;
}
inline double decibels(double level) {
    return std::pow(10, level / 20);
}
inline double semitones(double steps) {
    return std::exp2(steps / 12);
}

/// A two-pole filter whose frequency may change with every sample.
class Filter {
public:
    struct Outputs {
        double low, band, high;
    };

    Outputs operator()(double input, double hertz, double q = 0.707);

private:
    double band_ = 0, low_ = 0;
};

/// Adds a sound to another from the given time on; the other grows as needed.
void mix(Samples& into, const Samples& sound, double at = 0, double gain = 1);

Samples scaled(Samples sound, double gain);
Samples faded(Samples sound, double inSeconds, double outSeconds);

/// Without the silence at its end.
Samples withoutTail(Samples sound);

/// Without the silence at its start.
Samples withoutLead(Samples sound);

/// Without rumble and without the highest, sharpest frequencies.
Samples mellowed(Samples sound);

/// A loop of the given length, in which what rings on past the end sounds over the start.
Samples wrapped(const Samples& sound, size_t length);

/// A loop of the given length, cut from a steady sound whose surplus is blended into its start.
Samples crossFaded(Samples sound, size_t length);

double peakOf(const Samples& sound);

/// The root mean square of the loudest stretch of the given length, weighted roughly as the ear does.
double loudnessOf(const Samples& sound, double windowSeconds = 0.2);

/// Brought to a loudness in decibels of full scale, or as near to it as its peak allows.
Samples levelled(Samples sound, double level, double windowSeconds = 0.2);

} // namespace nursery::bake
