/*
 * Builds the ready-made sounds out of a Synth's tones, noise, ticks and bubbles. Each maker takes
 * its length from s.len or from s.beats, shapes pitch and loudness with Curves, which are
 * functions of the time in seconds, and joins the parts with plus or mix. The table at the end
 * ties a name to its maker, its Flow and its default length and rate; findGenerator is the way in
 * from other files. The caller must set s.len, and s.rate for a sound that has one, before it
 * calls a maker, since some makers divide by them.
 */
#include "sound/generators.h"

#include <algorithm>

namespace nursery::bake {
namespace {

// Takes the first sound by value, so that it can be mixed into and returned, and calls can be
// nested. The gain is a plain factor, not decibels, and comes before the time, the reverse of mix.
Samples plus(Samples sound, const Samples& other, double gain, double at = 0) {
    mix(sound, other, at, gain);
    return sound;
}

// Swings about the middle by a share of it: with a wave between -1 and 1, around(600, 0.4, wave)
// runs from 360 to 840. The curve holds copies of its arguments, so it may outlive them.
Curve around(double middle, double depth, const Curve& wave) {
    return [=](double t) { return middle * (1 + depth * wave(t)); };
}

Curve sine(double hertz) {
    return [=](double t) { return std::sin(kTau * hertz * t); };
}

// Water is heard through the bubbles that it traps, so each of these is a population of bubbles.

Samples water(Synth& s) {
    const Samples babble = s.scatter(s.len, s.rate, [&](double) { return s.bubble(s.spread(450, 3200)); });
    return plus(babble, s.noise(s.len, constant(1900), 0.6, around(1, 0.35, s.drift(13))), 0.14);
}

Samples shower(Synth& s) {
    const Samples drops = s.scatter(s.len, s.rate, [&](double) { return s.bubble(s.spread(1200, 5200), 0.05); });
    return plus(drops, s.noise(s.len, constant(3000), 0.5, around(1, 0.12, s.drift(9))), 0.45);
}

/// The air above the water rings higher as the vessel fills.
Samples pour(Synth& s) {
    const Curve air = glide(380, 1150, s.len);
    // Each bubble takes its pitch from the air at its own moment, give or take: 323 to 456 Hz at
    // the start, 978 to 1380 Hz at the end.
    Samples sound = s.scatter(s.len, s.rate, [&](double t) { return s.bubble(air(t) * s.random(0.85, 1.2)); });
    mix(sound, s.scatter(s.len, 2 * s.rate, [&](double) { return s.bubble(s.spread(900, 3200)); }), 0, 0.45);
    mix(sound, s.noise(s.len, air, 14, around(1, 0.6, s.drift(17))), 0, 0.25);
    return plus(sound, s.noise(s.len, constant(2200), 0.7, constant(1)), 0.04);
}

Samples splash(Synth& s) {
    Samples sound =
        plus(s.noise(s.len, glide(1300, 2600, s.len), 0.6, strike(0.8 * s.len, 0.02)), s.bubble(230, 0.2), 0.9);
    // Later drops are quieter. They stop at 0.9 of the length, so the factor stays above 0.1 and
    // never turns negative.
    const auto drop = [&](double t) { return scaled(s.bubble(s.spread(500, 3000), 0.14), 1 - t / s.len); };
    return plus(sound, s.scatter(0.9 * s.len, 110, drop), 0.8, 0.03);
}

Samples drip(Synth& s) {
    // Drawn once and used for both ends of the glide, so every drip rises by the same ratio: from
    // 800 to 1840 Hz, say.
    const double hertz = s.random(720, 860);
    return plus(s.tone(s.len, glide(hertz, 2.3 * hertz, 0.7 * s.len), strike(s.len)), s.tick(0.008, 2500, 1), 0.12);
}

Samples bubbles(Synth& s) {
    return s.scatter(s.len, s.rate, [&](double) { return s.bubble(s.spread(280, 950), 0.28); });
}

Samples spray(Synth& s) {
    // Opens within 20 ms, then holds up well before it closes: halfway through it is still at
    // 0.71. The time must not pass s.len, where the root would be of a negative number.
    const auto level = [&](double t) { return std::min(1.0, t / 0.02) * std::sqrt(1 - t / s.len); };
    return s.noise(s.len, glide(3600, 2800, s.len), 1.1, level);
}

Samples squish(Synth& s) {
    const Curve hertz = glide(500, 1500, s.len), flutter = s.drift(70), level = swell(s.len, 0.3);
    const Samples paste = s.noise(s.len, hertz, 4, [&](double t) { return level(t) * (1 + flutter(t)); });
    return plus(
        paste, s.scatter(0.8 * s.len, 60, [&](double t) { return s.bubble(hertz(t) * s.random(0.7, 1.5), 0.2); }), 0.9);
}

Samples sizzle(Synth& s) {
    const Samples spits = s.scatter(s.len, s.rate, [&](double) { return s.tick(0.008, s.spread(1800, 5500), 2); });
    return plus(spits, s.noise(s.len, constant(4200), 0.8, around(1, 0.3, s.drift(20))), 0.2);
}

// Eating.

Samples crackle(Synth& s, double seconds, double perSecond, double low, double high, const Curve& level) {
    return s.scatter(seconds, perSecond,
                     [&](double t) { return scaled(s.tick(0.014, s.spread(low, high), 2), level(t)); });
}

Samples crunch(Synth& s) {
    // The strike is twice as long as the sound, so the crackle is still going when it stops. At
    // the default 0.2 s it has about 52 ticks.
    return plus(crackle(s, s.len, 260, 700, 3600, strike(2 * s.len, 0.01)), s.tick(0.09, 260, 1.5), 0.6);
}

Samples chew(Synth& s) {
    return s.beats([&](int beat) {
        // Every second bite is 12% lower, so that the jaw seems to alternate: the noise starts at
        // 850 Hz, then at 748 Hz.
        const double jaw = beat % 2 ? 0.88 : 1;
        Samples munch = s.noise(0.17, glide(850 * jaw, 380 * jaw, 0.17), 4, swell(0.17, 0.25));
        // The voiced part starts 0.02 s in and lasts 0.13 s, so it ends inside the 0.17 s of
        // noise.
        mix(munch, s.tone(0.13, glide(290 * jaw, 200 * jaw, 0.13), swell(0.13, 0.3), {1, 0.4}), 0.02, 0.6);
        return plus(munch, crackle(s, 0.1, 90, 1000, 2400, constant(1)), 0.35);
    });
}

Samples gulp(Synth& s) {
    return s.beats([&](int) {
        const double throat = s.random(0.92, 1.08);
        const Samples down = s.tone(0.08, glide(380 * throat, 170, 0.08), swell(0.08, 0.2), {1, 0.4, 0.15});
        const Samples up = s.tone(0.16, glide(210, 620 * throat, 0.11), strike(0.22, 0.012), {1, 0.25});
        // The rising half enters at 0.085 s, just after the falling half ends at 0.08 s. A gulp so
        // takes 0.245 s, which fits into the half second of a beat at the default rate.
        return plus(plus(down, up, 1.4, 0.085), s.tick(0.02, 1100, 3), 0.3);
    });
}

Samples slurp(Synth& s) {
    const Curve level = swell(s.len, 0.7), flutter = sine(31);
    // The flutter moves the loudness between 0.3 and 1.7 times the swell, 31 times a second.
    return s.noise(s.len, glide(650, 2100, s.len), 7, [&](double t) { return level(t) * (1 + 0.7 * flutter(t)); });
}

// Things that are struck.

Samples pop(Synth& s) {
    return plus(s.tone(s.len, glide(330, 1000, 0.4 * s.len), strike(s.len), {1, 0.12}), s.tick(0.01, 1600, 1), 0.2);
}

Samples click(Synth& s) {
    return plus(s.struck(s.len, 1150, {{1, 1, 1}, {0.48, 0.5, 1}, {2.3, 0.3, 0.5}}), s.tick(0.006, 2600, 1), 0.3);
}

Samples knock(Synth& s) {
    // The upper partials are not whole multiples of 440 Hz, so this is heard as a hard object and
    // not as a note.
    return plus(s.struck(s.len, 440, {{1, 1, 1}, {1.58, 0.5, 0.6}, {2.76, 0.35, 0.4}, {4.1, 0.15, 0.2}}),
                s.tick(0.012, 1400, 1), 0.3);
}

Samples thud(Synth& s) {
    return plus(s.tone(s.len, glide(210, 95, 0.4 * s.len), strike(s.len, 0.004), {1, 0.45, 0.2}), s.tick(0.06, 420, 1),
                0.4);
}

Samples chop(Synth& s) {
    const Samples board =
        plus(s.struck(s.len, 310, {{1, 1, 1}, {1.9, 0.7, 0.6}, {3.3, 0.4, 0.3}}), s.tick(0.03, 1200, 1), 0.6);
    // The blade's noise comes first and the louder board lands at 0.055 s, before the noise has
    // ended. The sound therefore runs past s.len by that much.
    return plus(s.noise(0.07, glide(3200, 1600, 0.07), 1.3, swell(0.07, 0.7)), board, 3, 0.055);
}

Samples clink(Synth& s) {
    // The partial at 1.007 lies 12 Hz above the first, and the two beat against each other as they
    // ring.
    return s.struck(s.len, 1750, {{1, 1, 1}, {1.007, 0.4, 0.9}, {1.51, 0.3, 0.5}, {2.63, 0.25, 0.3}});
}

// The length is an argument because ring and sparkle need notes of their own length, not of s.len.
// The partial at 1.003 gives a slow shimmer, about three beats a second at 1046.5 Hz.
Samples chime(const Synth& s, double seconds, double hertz) {
    return s.struck(seconds, hertz,
                    {{1, 1, 1}, {1.003, 0.3, 1}, {2, 0.25, 0.6}, {2.76, 0.18, 0.35}, {5.4, 0.05, 0.15}});
}

Samples bell(Synth& s) {
    return chime(s, s.len, 1046.5);
}

Samples ring(Synth& s) {
    // At 16 beats a second each chime of 0.4 s is far longer than its beat, so the two pitches
    // ring into each other.
    return s.beats([&](int beat) { return chime(s, 0.4, beat % 2 ? 1568 : 1318.5); });
}

/// Climbs a pentatonic scale, so that it suits any of the tunes.
Samples sparkle(Synth& s) {
    constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    return s.beats([&](int beat) {
        // How far through the sound this beat is. The limit of 1 keeps the index below inside
        // kScale.
        const double share = std::min(1.0, beat / (s.rate * s.len));
        // Climbs with the share, with a little chance, and odd beats skip two degrees ahead. At
        // most it is 6 + 2 = 8, within the ten entries. Beat 5 of 0.6 s at rate 16 has the share
        // 0.52, so its degree is 5 or 6: 12 or 14 semitones up.
        const int degree = static_cast<int>(share * 6 + s.random(0, 0.9)) + beat % 2 * 2;
        return scaled(chime(s, 0.55, 1046.5 * semitones(kScale[degree])), 1 - 0.7 * share);
    });
}

Samples rattle(Synth& s) {
    return s.beats([&](int beat) {
        const double shell = beat % 2 ? 2100 : 2600;
        // The factor falls from 1 to 0.28 over the 0.08 s. It would turn negative after 0.11 s, so
        // a longer shake needs a smaller slope than 9.
        return s.scatter(0.08, 260,
                         [&](double t) { return scaled(s.tick(0.016, shell * s.spread(0.6, 1.5), 7), 1 - 9 * t); });
    });
}

Samples handClap(Synth& s, double hertz) {
    // A short, higher tick goes 6 ms ahead of the body of the clap and softens its start into two
    // contacts.
    return plus(scaled(s.tick(0.012, hertz * 1.3, 1.5), 0.6), s.tick(0.085, hertz, 2.2), 1, 0.006);
}

Samples clap(Synth& s) {
    return s.beats([&](int) { return handClap(s, s.random(1000, 1300)); });
}

Samples applause(Synth& s) {
    return s.scatter(s.len, s.rate, [&](double) { return handClap(s, s.spread(700, 1900)); });
}

// Air and friction.

Samples whoosh(Synth& s) {
    // One curve drives both loudness and pitch, so the air is highest where it is loudest: 1480 Hz
    // where the level is 1.
    const Curve level = swell(s.len, 0.45);
    return s.noise(
        s.len, [&](double t) { return 380 + 1100 * level(t); }, 1.8, level);
}

Samples puff(Synth& s) {
    return s.noise(s.len, glide(1100, 450, s.len), 0.8, strike(s.len, 0.025));
}

Samples wind(Synth& s) {
    // Here the rate is the speed of the drift and not a count of events. Pitch and loudness share
    // the one gust, so they rise together.
    const Curve gust = s.drift(s.rate);
    return s.noise(s.len, around(600, 0.4, gust), 4, around(1, 0.5, gust));
}

Samples rub(Synth& s) {
    // Each stroke is a tenth longer than its beat, so that neighbours overlap: 0.275 s for a beat
    // of 0.25 s at rate 4.
    const double stroke = 1.1 / s.rate;
    return s.beats([&](int beat) {
        return s.noise(stroke, beat % 2 ? glide(1000, 650, stroke) : glide(750, 1250, stroke), 1, swell(stroke));
    });
}

Samples scrub(Synth& s) {
    const double stroke = 1 / s.rate;
    return s.beats([&](int beat) {
        const double hertz = beat % 2 ? 1900 : 2600;
        const Curve level = swell(stroke, 0.4);
        // The grit follows the pitch and the level of its stroke: about 58 ticks between 1820 and
        // 4160 Hz on an even beat at rate 6.
        return plus(s.noise(stroke, constant(hertz), 1.8, level),
                    crackle(s, stroke, 350, 0.7 * hertz, 1.6 * hertz, level), 1.2);
    });
}

Samples paper(Synth& s) {
    const Curve handling = s.drift(14), whole = swell(s.len, 0.35);
    // The root broadens the swell: a quarter becomes a half. This curve refers to the two locals
    // above, so it must not leave the function. Crackle and noise both use it and so move as one.
    const Curve level = [&](double t) { return std::sqrt(whole(t)) * (1 + 0.85 * handling(t)); };
    return plus(crackle(s, s.len, 150, 1300, 4500, level), s.noise(s.len, constant(2200), 0.7, level), 0.25);
}

Samples zip(Synth& s) {
    const Curve teeth = glide(55, 150, s.len), level = swell(s.len, 0.6);
    Samples sound;
    // The step is the gap between two teeth, which shrinks from 18 ms to 7 ms as the zip speeds
    // up, while the ticks climb from 1605 to 2650 Hz. The teeth curve must stay above 0, or the
    // loop would not advance.
    for (double t = 0; t < s.len; t += 1 / teeth(t))
        mix(sound, s.tick(0.008, 1000 + 11 * teeth(t), 4), t, std::sqrt(level(t)));
    return sound;
}

// Toys and machines.

Samples boing(Synth& s) {
    const Curve rise = glide(190, 390, 0.6 * s.len), wobble = sine(s.rate);
    // The wobble starts at 22% of the pitch and dies away to about 3% by the end, like a spring
    // coming to rest.
    const auto hertz = [&](double t) { return rise(t) * (1 + 0.22 * wobble(t) * std::exp(-2 * t / s.len)); };
    return s.tone(s.len, hertz, strike(1.15 * s.len, 0.006), {1, 0.5, 0.25, 0.1});
}

Samples squeak(Synth& s) {
    const Curve squeeze = swell(s.len, 0.6), rough = s.drift(90);
    // Pitch and loudness both follow the root of the squeeze: 900 Hz at rest, 1420 Hz at full
    // pressure, plus up to a few hertz of roughness.
    const auto hertz = [&](double t) { return 900 + 520 * std::sqrt(squeeze(t)) + 22 * rough(t); };
    return s.tone(s.len, hertz, [&](double t) { return std::sqrt(squeeze(t)); }, {1, 0.4, 0.16, 0.05});
}

Samples whistle(Synth& s, double from, double to) {
    const Curve slide = glide(from, to, s.len), vibrato = sine(7);
    const Curve hertz = [&](double t) { return slide(t) * (1 + 0.012 * vibrato(t)); };
    // The breath is noise centred on the same moving pitch, so it slides with the note. The level
    // is constant, so the fades give the whistle its start and end.
    return faded(plus(s.tone(s.len, hertz, constant(1), {1, 0.06, 0.05}), s.noise(s.len, hertz, 8, constant(1)), 0.08),
                 0.04, 0.4 * s.len);
}

Samples rise(Synth& s) {
    return whistle(s, 440, 1320);
}

Samples fall(Synth& s) {
    return whistle(s, 1100, 370);
}

Samples beep(Synth& s) {
    return faded(s.tone(s.len, constant(1046.5), constant(1), {1, 0.05, 0.08}), 0.008, 0.04);
}

Samples horn(Synth& s) {
    const std::vector<double> reed = {1, 0.7, 0.55, 0.3, 0.15, 0.07};
    // Each note slides up from 10% below in its first 30 ms, as from 353 to 392 Hz. The two notes
    // are four semitones apart.
    const auto note = [&](double hertz) { return s.tone(s.len, glide(0.9 * hertz, hertz, 0.03), constant(1), reed); };
    return faded(plus(note(392), note(494), 0.8), 0.015, 0.06);
}

Samples motor(Synth& s) {
    // In a loop, the end of a steady sound is blended into its start. Its regular frequencies
    // therefore go through fitted, here as in hum, blow and buzz: plain numbers could leave the
    // two out of step.
    const Curve level = around(1, 0.45, sine(s.fitted(s.rate)));
    const Samples drone =
        s.tone(s.len, constant(s.fitted(115, s.pitch)), level, {0.7, 1, 0.7, 0.5, 0.3, 0.25, 0.12, 0.1});
    return plus(drone, s.noise(s.len, constant(900), 1, level), 0.5);
}

Samples hum(Synth& s) {
    const Samples drone =
        s.tone(s.len, constant(s.fitted(131, s.pitch)), around(1, 0.1, sine(s.fitted(2))), {0.8, 1, 0.45, 0.2});
    return plus(drone, s.noise(s.len, constant(550), 0.7, constant(1)), 0.22);
}

Samples blow(Synth& s) {
    const Samples air = s.noise(s.len, constant(950), 0.5, around(1, 0.08, s.drift(5)));
    return plus(air, s.tone(s.len, constant(s.fitted(262, s.pitch)), constant(1), {1, 0.5, 0.3}), 0.17);
}

Samples buzz(Synth& s) {
    const Curve flight = sine(s.fitted(s.rate));
    // The pitch swings by 5% with the flight, from 313.5 to 346.5 Hz before any change of pitch,
    // while the loudness drifts on its own.
    return s.tone(s.len, around(s.fitted(330, s.pitch), 0.05, flight), around(1, 0.3, s.drift(6)),
                  {0.7, 1, 0.7, 0.5, 0.35, 0.2, 0.12, 0.06});
}

Samples tweet(Synth& s) {
    return s.beats([&](int beat) {
        const double hertz = s.random(2000, 2400);
        // Two chirps rise and the third falls. The rise is over after 0.07 s of the 0.09 s.
        return s.tone(0.09, beat % 3 == 2 ? glide(1.4 * hertz, hertz, 0.09) : glide(hertz, 1.45 * hertz, 0.07),
                      swell(0.09, 0.4));
    });
}

// clang-format off
constexpr Generator kGenerators[] = {
    {"water", water, Flow::Steady, 1.5, 260},   {"shower", shower, Flow::Steady, 1.5, 700},
    {"pour", pour, Flow::Steady, 1.6, 55},      {"bubbles", bubbles, Flow::Steady, 1, 16},
    {"sizzle", sizzle, Flow::Steady, 1.5, 130}, {"applause", applause, Flow::Steady, 2, 45},
    {"wind", wind, Flow::Steady, 2, 1.5},       {"motor", motor, Flow::Steady, 1.5, 22},
    {"hum", hum, Flow::Steady, 1.5},            {"blow", blow, Flow::Steady, 1.5},
    {"buzz", buzz, Flow::Steady, 1.2, 3},

    {"chew", chew, Flow::Beats, 1, 3.2},        {"gulp", gulp, Flow::Beats, 0.4, 2},
    {"ring", ring, Flow::Beats, 1, 16},         {"sparkle", sparkle, Flow::Beats, 0.6, 16},
    {"rattle", rattle, Flow::Beats, 0.7, 6},    {"clap", clap, Flow::Beats, 0.25, 4},
    {"rub", rub, Flow::Beats, 1, 4},            {"scrub", scrub, Flow::Beats, 1, 6},
    {"tweet", tweet, Flow::Beats, 0.45, 7},

    {"splash", splash, Flow::Once, 0.7},        {"drip", drip, Flow::Once, 0.14},
    {"spray", spray, Flow::Once, 0.35},         {"squish", squish, Flow::Once, 0.3},
    {"crunch", crunch, Flow::Once, 0.2},        {"slurp", slurp, Flow::Once, 0.45},
    {"pop", pop, Flow::Once, 0.1},              {"click", click, Flow::Once, 0.05},
    {"knock", knock, Flow::Once, 0.14},         {"thud", thud, Flow::Once, 0.25},
    {"chop", chop, Flow::Once, 0.12},           {"clink", clink, Flow::Once, 0.35},
    {"bell", bell, Flow::Once, 1.4},            {"whoosh", whoosh, Flow::Once, 0.4},
    {"puff", puff, Flow::Once, 0.35},           {"paper", paper, Flow::Once, 0.5},
    {"zip", zip, Flow::Once, 0.35},             {"boing", boing, Flow::Once, 0.55, 15},
    {"squeak", squeak, Flow::Once, 0.18},       {"rise", rise, Flow::Once, 0.45},
    {"fall", fall, Flow::Once, 0.55},           {"beep", beep, Flow::Once, 0.14},
    {"horn", horn, Flow::Once, 0.2},
};
// clang-format on

} // namespace

// Compares whole names, with case. The result points into the constant table, so it stays valid
// and nobody has to free it. soundOf asks here before it tries its other kinds, so a new entry
// named like one of those would hide it.
const Generator* findGenerator(std::string_view name) {
    const auto* found = std::ranges::find(kGenerators, name, &Generator::name);
    return found == std::end(kGenerators) ? nullptr : found;
}

} // namespace nursery::bake
