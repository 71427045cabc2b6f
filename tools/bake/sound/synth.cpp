/*
 * Builds sounds from curves, which are functions of time that tone and noise read at each sample
 * for frequency and level. Shorter sounds are tones or noises with ready curves, and scatter and
 * beats lay out what a callback makes. Random draws advance the shared dice, so the order of calls
 * is part of the result.
 */
#include "sound/synth.h"

#include <algorithm>

namespace nursery::bake {

Curve constant(double value) {
    return [=](double) { return value; };
}

// From 100 to 400 in one second it passes 200 half way. Neither end may be 0.
Curve glide(double from, double to, double seconds) {
    return [=](double t) { return from * std::pow(to / from, std::min(1.0, t / seconds)); };
}

// The decay reaches exp(-5.5), about -48 dB, at the given time.
Curve strike(double seconds, double attack) {
    return [=](double t) { return std::min(1.0, t / attack) * std::exp(-5.5 * t / seconds); };
}

// The top must be below 1, or the falling half divides by zero at its end.
Curve swell(double seconds, double top) {
    return [=](double t) {
        const double share = std::min(1.0, t / seconds);
        return std::pow(std::sin(kTau / 4 * (share < top ? share / top : (1 - share) / (1 - top))), 2);
    };
}

double Synth::random(double low, double high) {
    return low + (high - low) * static_cast<double>(dice()) / std::mt19937::max();
}

// From 100 to 400, a middle draw gives 200. Both bounds must be positive.
double Synth::spread(double low, double high) {
    return low * std::pow(high / low, random(0, 1));
}

double Synth::fitted(double hertz, double ratio) const {
    // In a loop of 2 seconds, 3.3 Hz would make 6.6 cycles; rounding to 7 gives 3.5 Hz. At least
    // one cycle is kept.
    return loop > 0 ? std::max(1.0, std::round(hertz * ratio * loop)) / loop / ratio : hertz;
}

Curve Synth::drift(double hertz) {
    // The points are drawn now and copied into the curve, so reading it later rolls no dice. It
    // repeats after 256 points.
    std::vector<double> points(256);
    for (double& point : points) point = random(-1, 1);
    return [=](double t) {
        const auto index = static_cast<size_t>(t * hertz);
        const double share = 0.5 - 0.5 * std::cos(kTau / 2 * (t * hertz - index));
        return std::lerp(points[index % points.size()], points[(index + 1) % points.size()], share);
    };
}

Samples Synth::tone(double seconds, const Curve& hertz, const Curve& level,
                    const std::vector<double>& harmonics) const {
    Samples sound(samplesIn(seconds));
    double phase = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        const double now = hertz(secondsOf(i)) * pitch;
        // Adding up the phase lets the frequency change without a jump in the wave.
        phase += kTau * now / kRate;
        double sum = 0;
        // Harmonics near or above half the sample rate would fold back as false tones. A 5000 Hz
        // tone keeps at most three.
        for (size_t k = 1; k <= harmonics.size() && k * now < 0.45 * kRate; ++k)
            sum += harmonics[k - 1] * std::sin(k * phase);
        sound[i] = static_cast<float>(sum * level(secondsOf(i)));
    }
    return faded(std::move(sound), 0, 0.002);
}

Samples Synth::noise(double seconds, const Curve& hertz, double q, const Curve& level) {
    Samples sound(samplesIn(seconds));
    Filter band, top;
    for (size_t i = 0; i < sound.size(); ++i) {
        const double now = hertz(secondsOf(i)) * pitch;
        const double sample = top(band(random(-1, 1), now, q).band, now * 2.2).low;
        // The band's power grows with its frequency and q, so the root evens out the level; four
        // times the q halves the factor.
        sound[i] = static_cast<float>(sample * std::sqrt(0.5 * kRate / (now * q)) * level(secondsOf(i)));
    }
    return faded(std::move(sound), 0, 0.002);
}

Samples Synth::tick(double seconds, double hertz, double q) {
    return noise(seconds, constant(hertz), q, strike(seconds, 0.0007));
}

Samples Synth::struck(double seconds, double hertz, const std::vector<Mode>& modes) const {
    Samples sound;
    for (const auto& [ratio, gain, life] : modes) {
        mix(sound, tone(seconds * life, constant(hertz * ratio), strike(seconds * life, 0.001)), 0, gain);
    }
    return sound;
}

Samples Synth::bubble(double hertz, double rise) const {
    // Damping grows with frequency: 1000 Hz gives about 87 and lasts 0.063 seconds, during which a
    // rise of 0.1 lifts the pitch by 55 percent.
    const double damping = 0.043 * hertz + 0.0014 * std::pow(hertz, 1.5);
    const double seconds = 5.5 / damping;
    return tone(
        seconds, [=](double t) { return hertz * (1 + rise * damping * t); }, strike(seconds, 0.001));
}

Samples Synth::scatter(double seconds, double perSecond, const std::function<Samples(double)>& grain) {
    Samples sound(samplesIn(seconds));
    // The gaps average 1 / perSecond. A late grain may ring on past the given time.
    for (double t = 0; t < seconds; t += random(0.05, 1.95) / perSecond) {
        const double gain = spread(0.2, 1);
        mix(sound, grain(t), t, gain);
    }
    return sound;
}

Samples Synth::beats(const std::function<Samples(int)>& event) {
    Samples sound;
    // In a loop the period is fitted, so that whole beats fill it.
    const double period = 1 / fitted(rate);
    // With a period of 0.5 and a len of 2 there are four beats. The first always sounds, and
    // exactly on time, since a start before 0 is not possible.
    for (int beat = 0; beat == 0 || (beat + 0.4) * period < len; ++beat) {
        const double late = beat == 0 ? 0 : random(-0.04, 0.04);
        const double gain = random(0.75, 1);
        mix(sound, event(beat), (beat + late) * period, gain);
    }
    return sound;
}

} // namespace nursery::bake
