/*
 * Renders a recipe into one finished clip. For each layer, addLayer works out the repeats, soundOf
 * makes each from a generator, the baby voice or an outside program and brings it to a common
 * level, and the result is mixed in at its time and gain. Then render adds the room, closes the
 * loop or trims the ends, and sets the final level. Options must be read before checkAllRead is
 * called on their Terms.
 */
#include "sound/layers.h"

#include <fmt/core.h>

#include "sound/generators.h"
#include "sound/programs.h"
#include "sound/voice.h"

namespace nursery::bake {
namespace {

constexpr double kEffectLevel = -18, kLoopLevel = -22;
constexpr double kLayerLevel = -26; ///< Low enough for even a click to reach it.
// Seconds that a steady sound is made longer than its loop, for the cross-fade.
constexpr double kLoopBlend = 0.25;

using Numbers = std::map<std::string, int>;

const Numbers kInstruments = {
    {"piano", 0},       {"epiano", 4},      {"celesta", 8},  {"glockenspiel", 9}, {"musicbox", 10},  {"vibraphone", 11},
    {"marimba", 12},    {"xylophone", 13},  {"bells", 14},   {"accordion", 21},   {"harmonica", 22}, {"guitar", 24},
    {"bass", 32},       {"pizzicato", 45},  {"harp", 46},    {"timpani", 47},     {"strings", 48},   {"choir", 52},
    {"trumpet", 56},    {"tuba", 58},       {"oboe", 68},    {"bassoon", 70},     {"clarinet", 71},  {"flute", 73},
    {"recorder", 74},   {"panflute", 75},   {"whistle", 78}, {"ocarina", 79},     {"banjo", 105},    {"kalimba", 108},
    {"steeldrum", 114}, {"woodblock", 115},
};

const Numbers kDrums = {
    {"kick", 36},   {"stick", 37},      {"snare", 38},   {"hihat", 42},    {"lowtom", 45}, {"tom", 48},
    {"cymbal", 49}, {"tambourine", 54}, {"cowbell", 56}, {"bongo", 60},    {"conga", 63},  {"maracas", 70},
    {"guiro", 74},  {"claves", 75},     {"block", 76},   {"triangle", 81}, {"jingle", 83},
};

// Takes a known name or a plain number from 0 to 127: "harp" gives 46, "40" gives 40, and "128" or
// an empty name throws. The length is checked before stoi, which therefore cannot overflow.
int numberOf(const std::string& name, const Numbers& known) {
    if (known.contains(name)) return known.at(name);
    if (!name.empty() && name.size() <= 3 && name.find_first_not_of("0123456789") == name.npos &&
        std::stoi(name) < 128) {
        return std::stoi(name);
    }
    throw std::runtime_error(fmt::format("there is no instrument \"{}\"", name));
}

// The first word is the sound's own name, hence the count plus one. With a count of 0 it only
// checks that nothing follows the name.
const std::string& argument(const Terms& layer, size_t index, size_t count) {
    if (layer.words.size() != count + 1) {
        throw std::runtime_error(
            fmt::format("{} takes {} word(s) or quoted text(s) before its options", layer.words.front(), count));
    }
    return layer.words[index];
}

// Wraps the notes in a small ABC tune, without a metre so that no bar can be too long. A plain
// note is an eighth: 0.125 s at tempo 240. The voice goes in as it is and may bring further %%MIDI
// lines.
Samples play(const std::string& voice, const std::string& notes, double transpose, double tempo) {
    return perform(fmt::format("X:1\nT:Notes\nM:none\nL:1/8\nQ:1/4={:.0f}\nK:C\n%%MIDI {}\n%%MIDI transpose {:.0f}\n"
                               "%%MIDI beat 90 90 90 1\n{}\n",
                               tempo, voice, transpose, notes),
                   0)
        .sound;
}

// Changes the length along with the pitch: a pitch of 2 halves it.
Samples repitched(const Samples& sound, double pitch) {
    return pitch == 1 ? sound : processed(sound, fmt::format("speed {} rate 44100", pitch));
}

Samples generate(const Generator& generator, Terms& layer, Synth& synth) {
    // Only a sound that can go on fills the loop, and only if the layer gives no length of its
    // own.
    const bool fillsLoop = synth.loop > 0 && synth.len == 0 && generator.flow != Flow::Once;
    const bool steady = generator.flow == Flow::Steady;
    // Read only for a sound that has a rate; otherwise the option stays unread for checkAllRead.
    if (generator.rate > 0) synth.rate = layer.number("rate", generator.rate, 0.2, 2000);
    if (!fillsLoop) {
        synth.loop = 0;
        if (synth.len == 0) synth.len = generator.len;
        const Samples sound = generator.make(synth);
        return steady ? faded(sound, std::min(0.06, 0.2 * synth.len), 0.25 * std::min(synth.len, 2.0)) : sound;
    }
    // For a loop of 4 s, a steady sound is made 4.25 s long and cross-faded back to 4 s, while
    // beats are made at 4 s.
    synth.len = synth.loop + (steady ? kLoopBlend : 0);
    Samples sound = generator.make(synth);
    if (!steady) return sound;
    // Parts may ring past the length, so it is made exact for the cross-fade.
    sound.resize(samplesIn(synth.len));
    return crossFaded(sound, samplesIn(synth.loop));
}

/// A sound that another program makes, and that `len` can only cut short.
Samples record(Terms& layer, double pitch) {
    const std::string& kind = layer.words.front();
    if (kind == "notes") {
        const int program = numberOf(argument(layer, 1, 2), kInstruments);
        // The pitch becomes a transposition, 2 being 12 semitones, so the notes keep their timing,
        // unlike with repitched.
        const Samples sound = play(fmt::format("program {}", program), layer.words[2], 12 * std::log2(pitch),
                                   layer.number("tempo", 240, 20, 1200));
        // Its samples are mostly overtones, in the range that hurts small ears first.
        return program == kInstruments.at("glockenspiel") ? processed(sound, "lowpass 1500") : sound;
    }
    if (kind == "drums")
        return repitched(play("channel 10", argument(layer, 1, 1), 0, layer.number("tempo", 240, 20, 1200)), pitch);
    if (kind == "drum") {
        const int key = numberOf(argument(layer, 1, 1), kDrums);
        // A drum map reaches no key above the triangle, so the jingle is written as its own note.
        if (key == 83) return repitched(play("channel 10", "b8", 0, 240), pitch);
        return repitched(play(fmt::format("channel 10\n%%MIDI drummap C {}", key), "C8", 0, 240), pitch);
    }
    if (kind == "sox") return repitched(synthesise(argument(layer, 1, 1)), pitch);
    if (kind == "say") {
        const std::string voice = layer.text("lang", "en") + "+" + layer.text("voice", "f3");
        return withoutLead(
            speak(argument(layer, 1, 1), voice, layer.number("speed", 135, 80, 400), pitch * semitones(3)));
    }
    throw std::runtime_error(fmt::format("there is no sound \"{}\"", kind));
}

// Takes a copy of the layer, since addLayer passes the same one for each repeat.
Samples soundOf(Terms layer, Synth& synth) {
    Samples sound;
    if (const Generator* generator = findGenerator(layer.words.front())) {
        argument(layer, 0, 0);
        sound = generate(*generator, layer, synth);
    } else if (layer.words.front() == "baby") {
        sound = babyVoice(synth, argument(layer, 1, 1), layer.number("age", 1, 0, 6));
    } else {
        sound = faded(withoutTail(record(layer, synth.pitch)), 0.001, 0.01);
        if (synth.len > 0 && samplesIn(synth.len) < sound.size()) {
            sound.resize(samplesIn(synth.len));
            sound = faded(sound, 0, 0.3 * synth.len);
        }
    }
    if (const std::string effects = layer.text("fx"); !effects.empty()) sound = processed(sound, effects);
    layer.checkAllRead();
    // Comes after the effects, so that a layer's gain always starts from the same level.
    return levelled(sound, kLayerLevel);
}

Samples reverberated(const Samples& sound, double room) {
    // SoX turns its reverberation down by 10 dB at most, so it is made alone and mixed in here.
    Samples dry = scaled(sound, kProcessedPeak / peakOf(sound));
    // The padding gives the reverberation 1.5 s to ring out. The processed copy starts from the
    // same peak as the dry one, so the room sets their true ratio.
    mix(dry, processed(sound, "pad 0 1.5 reverb --wet-only 45 70 60 0 8"), 0, room * decibels(2));
    return dry;
}

void addLayer(Samples& clip, Terms layer, double loop, std::mt19937& dice) {
    if (layer.words.empty()) throw std::runtime_error("a layer must name a sound");
    const double at = layer.number("at", 0, 0, 120);
    const double gain = layer.number("gain", 0, -60, 20);
    const double len = layer.number("len", 0, 0.01, 120);
    const double pitch = layer.number("pitch", 0, -36, 36);
    const double times = layer.number("times", 1, 1, 200);
    // By default the repeats share the loop evenly: 8 in 4 s start 0.5 s apart.
    const double every = layer.number("every", loop > 0 ? loop / times : 0.25, 0.01, 60);
    const double step = layer.number("step", 0, -24, 24);
    const double fade = layer.number("fade", 0, -20, 20);
    for (int i = 0; i < times; ++i) {
        // Each repeat has its own dice, seeded by one draw, so however many numbers a sound uses,
        // the later ones are not disturbed.
        Synth synth{.len = len, .pitch = semitones(pitch + i * step), .loop = loop, .dice = std::mt19937(dice())};
        mix(clip, soundOf(layer, synth), at + i * every, decibels(gain - i * fade));
    }
}

} // namespace

Samples render(Recipe recipe) {
    const double loop = recipe.settings.number("loop", 0, 0.25, 120);
    const double level = recipe.settings.number("level", 0, -40, 6);
    const double room = recipe.settings.number("room", 0, 0, 1);
    recipe.settings.checkAllRead();

    // Seeded by the path, so that two clips of one recipe are two takes of it.
    std::seed_seq seed(recipe.path.begin(), recipe.path.end());
    std::mt19937 dice(seed);
    Samples clip;
    for (const Terms& layer : recipe.layers) addLayer(clip, layer, loop, dice);
    if (room > 0) clip = reverberated(clip, room);
    clip = mellowed(clip);
    if (loop > 0) {
        // Comes after the reverberation, so that the loop takes in its tail.
        clip = wrapped(clip, samplesIn(loop));
    } else {
        clip = withoutTail(clip);
        clip = faded(clip, 0.002, std::min(0.08, 0.2 * secondsOf(clip.size())));
    }
    // A cut comes after levelling, so that it also lowers a click, whose level is set by its peak.
    clip = levelled(clip, (loop > 0 ? kLoopLevel : kEffectLevel) + std::max(level, 0.0));
    // A level of 3 has already raised the target and changes nothing here; a level of -6 halves
    // the clip.
    return scaled(clip, decibels(std::min(level, 0.0)));
}

} // namespace nursery::bake
