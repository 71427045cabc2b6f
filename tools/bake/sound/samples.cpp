/*
 * Mixes, fades, trims, loops and measures sounds held as plain vectors of samples. Most operations
 * take their sound by value and return the changed copy, so they can be chained, whereas mix
 * changes its first argument. Trimming judges silence against the sound's own peak, and levelling
 * combines the peak and loudness measurements into one gain.
 */
#include "sound/samples.h"

#include <algorithm>
#include <stdexcept>

namespace nursery::bake {
namespace {

/// Leaves room for the encoder's overshoot and for sounds that play together.
constexpr double kHighestPeak = 0.63;

// The floor is fixed before anything is erased: 50 dB below the peak, so a peak of 0.5 gives about
// 0.0016. The comparison is strict, so an all-zero sound is trimmed to nothing.
auto audibleIn(const Samples& sound) {
    return [floor = peakOf(sound) * decibels(-50)](float sample) { return std::abs(sample) > floor; };
}

} // namespace

// The two members carry the filter's state from sample to sample, so each signal needs its own
// Filter, fed in order. The frequency is held between 10 and 19845 Hz because the tangent grows
// without bound towards half the sample rate.
Filter::Outputs Filter::operator()(double input, double hertz, double q) {
    const double g = std::tan(kTau / 2 * std::clamp(hertz, 10.0, 0.45 * kRate) / kRate);
    const double high = (input - (1 / q + g) * band_ - low_) / (1 + g / q + g * g);
    const double band = g * high + band_;
    const double low = g * band + low_;
    band_ = g * high + band;
    low_ = g * band + low;
    return {low, band, high};
}

// The time must not be negative, as the position is unsigned. Sums are not clipped.
void mix(Samples& into, const Samples& sound, double at, double gain) {
    const size_t start = samplesIn(at);
    into.resize(std::max(into.size(), start + sound.size()));
    for (size_t i = 0; i < sound.size(); ++i) into[start + i] += static_cast<float>(gain * sound[i]);
}

Samples scaled(Samples sound, double gain) {
    for (float& sample : sound) sample = static_cast<float>(sample * gain);
    return sound;
}

Samples faded(Samples sound, double inSeconds, double outSeconds) {
    const auto ramp = [](size_t i, size_t length) {
        return static_cast<float>(0.5 - 0.5 * std::cos(kTau / 2 * i / length));
    };
    // Fades longer than the sound are cut to its length, and where the two overlap they multiply.
    const size_t in = std::min(samplesIn(inSeconds), sound.size());
    const size_t out = std::min(samplesIn(outSeconds), sound.size());
    for (size_t i = 0; i < in; ++i) sound[i] *= ramp(i, in);
    for (size_t i = 0; i < out; ++i) sound[sound.size() - 1 - i] *= ramp(i, out);
    return sound;
}

Samples withoutTail(Samples sound) {
    // The base of the reverse iterator lies just after the last audible sample, which is therefore
    // kept.
    sound.erase(std::find_if(sound.rbegin(), sound.rend(), audibleIn(sound)).base(), sound.end());
    return sound;
}

Samples withoutLead(Samples sound) {
    sound.erase(sound.begin(), std::ranges::find_if(sound, audibleIn(sound)));
    return sound;
}

Samples mellowed(Samples sound) {
    Filter rumble, edge;
    // The added 1323 zeros give the filters time to ring out, so the result is longer than the
    // input.
    sound.resize(sound.size() + samplesIn(0.03));
    for (float& sample : sound) sample = static_cast<float>(edge(rumble(sample, 45).high, 7500, 0.6).low);
    return sound;
}

// With a length of 4, sample 5 is added to slot 1. The length must not be 0 unless the sound is
// empty.
Samples wrapped(const Samples& sound, size_t length) {
    Samples loop(length);
    for (size_t i = 0; i < sound.size(); ++i) loop[i % length] += sound[i];
    return loop;
}

Samples crossFaded(Samples sound, size_t length) {
    // The surplus, at most one loop long: 14 samples for a loop of 10 overlap by 4. The inner
    // minimum keeps the unsigned subtraction from wrapping when the sound is too short; silence
    // then fills the loop.
    const size_t overlap = std::min(length, sound.size() - std::min(length, sound.size()));
    double shared = 0, energy = 1e-12;
    for (size_t i = 0; i < overlap; ++i) {
        const double head = sound[i], tail = sound[length + i];
        shared += head * tail;
        energy += (head * head + tail * tail) / 2;
    }
    // Tones add up in full and noises only in power; the blend keeps the level for both.
    const double likeness = std::max(0.0, shared / energy);
    for (size_t i = 0; i < overlap; ++i) {
        const double in = static_cast<double>(i) / overlap, out = 1 - in;
        // The loop starts with the sample that followed its last one, so the joint is smooth. Half
        // way, the divisor is 1 for identical parts and 0.71 for unrelated ones.
        sound[i] = static_cast<float>((in * sound[i] + out * sound[length + i]) /
                                      std::sqrt(in * in + out * out + 2 * likeness * in * out));
    }
    sound.resize(length);
    return sound;
}

double peakOf(const Samples& sound) {
    float peak = 0;
    for (const float sample : sound) peak = std::max(peak, std::abs(sample));
    return peak;
}

double loudnessOf(const Samples& sound, double windowSeconds) {
    const size_t window = samplesIn(windowSeconds);
    // Running totals of energy, so that any window's energy is one subtraction.
    std::vector<double> sums{0};
    Filter bass, treble;
    double loudest = 0;
    for (const float sample : sound) {
        const double body = bass(sample, 90, 0.5).high;
        const double bright = treble(body, 1800).high;
        sums.push_back(sums.back() + body * body + 1.5 * bright * bright);
        loudest = std::max(loudest, sums.back() - sums[sums.size() - 1 - std::min(window, sums.size() - 1)]);
    }
    // Divides by the full window even for a shorter sound: one that fills half of it reads about 3
    // dB lower.
    return std::sqrt(loudest / window);
}

Samples levelled(Samples sound, double level, double windowSeconds) {
    const double peak = peakOf(sound);
    if (!(peak > 1e-5)) throw std::runtime_error("it makes no sound");
    // The smaller gain wins. For -20 dB, a loudness of 0.05 asks for a gain of 2, but a peak of
    // 0.5 allows only 1.26.
    const double gain = std::min(decibels(level) / loudnessOf(sound, windowSeconds), kHighestPeak / peak);
    return scaled(std::move(sound), gain);
}

} // namespace nursery::bake
