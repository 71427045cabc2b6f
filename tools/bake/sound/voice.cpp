/*
 * Sings a phrase by parsing its words into syllables and rendering them end to end. Each syllable
 * moves through mouth shapes and pitches; at each sample the mouth weighs the harmonics of a voice
 * and filters noise into breath. Parsing finishes before any singing, because the stretch depends
 * on the total length. The synth supplies the randomness, so each syllable sung changes the dice
 * for the next.
 */
#include "sound/voice.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

namespace nursery::bake {
namespace {

// Entries use the same notation as a phrase written by hand, with '_' for a pause. They are parsed
// only when asked for, so a mistake in one shows up only then.
const std::map<std::string, std::string> kPhrases = {
    {"giggle", "hi:.1:6,9,7 _:.035 hi:.09:8,10,7 _:.035 hi:.09:6,8,5 _:.04 he:.1:4,6,3 _:.05 he:.17:3,5,1"},
    {"laugh", "ha:.19:3,8,6 _:.05 ha:.14:6,8,4 _:.05 ha:.14:4,6,2 _:.055 ha:.14:2,4,0 _:.06 hae:.26:1,4,-2"},
    {"squeal", "eiii:.42:4,11,14,12,8"},
    {"coo", "ua:.2:-2,0,0 _:.04 nuuo:.48:0,4,5,2,0"},
    {"babble", "ma:.19:0,1 ma:.19:3,2 _:.07 na:.16:1,2 naa:.32:4,6,3"},
    {"mm", "mm:.6:-3,-1,4,3,-2"},
    {"yum", "niam:.27:0,4,1 _:.04 niamm:.4:2,6,-1"},
    {"ah", "aa:.45:0,2,3,2"},
    {"wow", "uuaaou:.7:-2,3,8,5,0"},
    {"yay", "ieeei:.6:1,7,9,8,4"},
    {"whee", "uiiii:.85:0,7,10,9,3"},
    {"huh", "ho:.28:-1,-1,6"},
    {"uh-uh", "am:.16:2,3,2 _:.09 am:.26:-1,-2,-4"},
    {"uh-oh", "a:.16:4,5,5 _:.09 oou:.42:1,1,-1"},
    {"yawn", "hh:.25:0 aaaou:1.05:1,6,5,1,-3,-6 mm:.2:-6,-7"},
    {"sigh", "haahh:.8:3,1,-3,-6"},
    {"snore", "hhh:.7 _:.2 mmuh:.8:-3,-5,-8"},
    {"whimper", "hm~:.22:3,5,2 _:.1 hm~:.2:3,5,2 _:.12 hne~:.52:4,6,3,-1"},
    {"cry", "uaae~:.75:0,5,5,3,-1 _:.1 hh:.13:0 _:.05 ua~:.26:2,5,2 _:.07 uaae~:.85:1,6,4,2,-3"},
    {"shiver", "muuuu~:.8:1,2,0,1,-2"},
    {"sneeze", "ha:.24:0,4 _:.1 ha:.26:2,8 _:.12 s:.09:0 iuu:.22:8,4,-2"},
    {"hiccup", "hi:.09:4,12"},
    {"meow", "miaaou:.7:2,7,8,6,1"},
    {"baa", "meee~:.75:-5,-2,-2,-4"},
    {"quack", "uea:.15:-8,-6,-10 _:.07 uea:.19:-8,-6,-11"},
    {"oink", "oin:.17:-12,-7,-4 _:.07 oin:.19:-12,-7,-5"},
    {"monkey", "hu:.13:0,5 _:.06 hu:.13:1,6 _:.06 ha:.15:6,11,8 _:.05 ha:.18:7,12,8"},
};

/// The shape of a baby's mouth for one sound: its three resonances, and how much voice and breath come out.
using Mouth = std::array<double, 5>;
// Places in a Mouth after its three resonances, which loops reach as 0 to 2.
enum { kVoice = 3, kBreath = 4 };

// A letter added here must also be added to the list that parseSyllable accepts. The marks '~' and
// '_' have no entry, so they shape no mouth.
const std::map<char, Mouth> kMouths = {
    {'a', {1120, 1850, 3900, 1, 0.06}},   {'e', {760, 2650, 3950, 0.9, 0.06}}, {'i', {500, 3150, 4200, 0.75, 0.05}},
    {'o', {720, 1250, 3800, 0.9, 0.05}},  {'u', {500, 1100, 3700, 0.7, 0.04}}, {'m', {330, 1300, 3000, 0.45, 0.005}},
    {'n', {350, 2000, 3400, 0.5, 0.005}}, {'h', {950, 1900, 3800, 0, 0.24}},   {'s', {2800, 3700, 4800, 0, 0.45}},
};

/// One breath of sound, moving evenly through its mouths and its pitches; without mouths, a pause.
struct Syllable {
    std::vector<Mouth> mouths;
    std::vector<double> pitches;
    double seconds = 0;
    bool trembles = false;
};

Syllable parseSyllable(const std::string& word) {
    std::string fields = word;
    // "uau:.5:0,7,2" becomes "uau .5 0 7 2", which the stream reads as letters, seconds and
    // pitches.
    std::ranges::replace_if(
        fields, [](char c) { return c == ':' || c == ','; }, ' ');
    std::istringstream in(fields);
    std::string letters;
    Syllable syllable;
    in >> letters >> syllable.seconds;
    for (double pitch = 0; in >> pitch;) syllable.pitches.push_back(pitch);
    // Reading pitches stops at the first thing that is not a number, and only a true end sets eof,
    // so trailing rubbish is refused. A missing length leaves the seconds at 0, which is how a
    // misspelt phrase name ends up here.
    if (!in.eof() || syllable.seconds <= 0 || letters.find_first_not_of("aeioumnhs~_") != letters.npos) {
        throw std::runtime_error("\"" + word + "\" is neither a phrase nor a syllable such as uau:.5:0,7,2");
    }
    // At least one pitch must exist, because along cannot read an empty list.
    if (syllable.pitches.empty()) syllable.pitches = {0};
    syllable.trembles = letters.find('~') != letters.npos;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (!kMouths.contains(letters[i])) continue;
        // A copy, since an h takes over three resonances but keeps its own breath and lack of
        // voice. After the last letter, the lookup ahead meets the string's terminating null,
        // which has no mouth.
        Mouth mouth = kMouths.at(letters[i]);
        // An h is breathed through the vowel that follows it.
        if (letters[i] == 'h' && kMouths.contains(letters[i + 1]))
            std::copy_n(kMouths.at(letters[i + 1]).begin(), 3, mouth.begin());
        // "ma" ends up as m, a, a, so the vowel is reached half way and then held.
        syllable.mouths.push_back(mouth);
        // A lone vowel after a consonant gets most of the time.
        if (i == 1 && letters.size() == 2) syllable.mouths.push_back(mouth);
    }
    return syllable;
}

/// The value at a share of the way along evenly spaced points.
template <class Points, class Read>
double along(const Points& points, double share, Read read) {
    // For the points 0, 7, 2 a share of 0.25 gives place 0.5, half way from 0 to 7, so 3.5. The
    // list must not be empty.
    const double place = share * (points.size() - 1);
    const auto index = static_cast<size_t>(place);
    const double part = place - index;
    // Mostly a smooth step, so movement slows near each point without stopping there: a part of
    // 0.25 becomes about 0.19.
    const double eased = std::lerp(part, part * part * (3 - 2 * part), 0.6);
    // The minimum makes a single point, or the very end, blend with itself.
    return std::lerp(read(points[index]), read(points[std::min(index + 1, points.size() - 1)]), eased);
}

/// How strongly the mouth passes a frequency. Wide resonances keep a high voice from ringing.
double resonance(const Mouth& mouth, double hertz) {
    double gain = 1;
    for (int i = 0; i < 3; ++i) {
        // Well below a resonance its factor is near 1, and above it the sound falls away. Exactly
        // on one at 1000 Hz the factor is 1000 / 260, about 3.8.
        const double ratio = hertz / mouth[i];
        gain /= std::hypot(1 - ratio * ratio, ratio * (190 + 0.07 * mouth[i]) / mouth[i]);
    }
    return gain;
}

Samples sing(Synth& synth, const Syllable& syllable, double hertz, double size) {
    Samples sound(samplesIn(syllable.seconds));
    // A pause is silence of its full length and rolls no dice.
    if (syllable.mouths.empty()) return sound;
    const Curve jitter = synth.drift(45), shimmer = synth.drift(30);
    std::array<Filter, 3> breathFilters;
    double phase = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        const double t = secondsOf(i), share = t / syllable.seconds;
        Mouth mouth;
        for (int k = 0; k < 5; ++k)
            mouth[k] = along(syllable.mouths, share, [&](const Mouth& point) { return point[k]; });
        // A trembling voice wavers nine times a second at full depth; a plain one six times,
        // growing from nothing to 0.15.
        const double quaver = std::sin(kTau * (syllable.trembles ? 9 : 6) * t) * (syllable.trembles ? 1 : 0.15 * share);
        const double now =
            hertz * semitones(along(syllable.pitches, share, std::identity()) + 0.6 * quaver + 0.17 * jitter(t));
        phase += kTau * now / kRate;

        double voice = 0, power = 1e-12, breath = 0;
        // At 420 Hz this adds 16 harmonics.
        for (int k = 1; k * now < 7000; ++k) {
            // Raising the frequency by the size equals lowering the resonances by it, which is
            // what the breath filters do below. A size of 1.1 moves a resonance from 1100 to 1000
            // Hz.
            const double gain = resonance(mouth, k * now * size) / std::pow(k, 1.25);
            voice += gain * std::sin(k * phase);
            // Dividing by the root of this sum keeps the voice's level steady as mouth and pitch
            // change. The tiny start value prevents a division by zero when no harmonic fits.
            power += gain * gain;
        }
        const double air = synth.random(-1, 1);
        for (int k = 0; k < 3; ++k) breath += breathFilters[k](air, mouth[k] / size, 5).band / (1 + 1.5 * k);
        const double level = (1 + 0.25 * quaver + 0.08 * shimmer(t)) * (1 - 0.3 * share);
        sound[i] = static_cast<float>(level * (mouth[kVoice] * voice / std::sqrt(power) + mouth[kBreath] * breath));
    }
    // Short syllables get shorter fades: 0.1 seconds fades in over 0.018 and out over 0.03, while
    // 0.5 seconds uses the full 0.05 and 0.14.
    return faded(std::move(sound), std::min(0.05, 0.18 * syllable.seconds), std::min(0.14, 0.3 * syllable.seconds));
}

} // namespace

Samples babyVoice(Synth& synth, const std::string& phrase, double age) {
    std::vector<Syllable> syllables;
    double seconds = 0;
    std::istringstream words(kPhrases.contains(phrase) ? kPhrases.at(phrase) : phrase);
    for (std::string word; words >> word;) seconds += syllables.emplace_back(parseSyllable(word)).seconds;

    // At age 1 the voice is centred on 420 Hz, and at age 3, four semitones lower, on about 333
    // Hz.
    const double hertz = 420 * semitones(-2 * (age - 1)) * synth.pitch;
    const double size = (1 + 0.05 * (age - 1)) / std::pow(synth.pitch, 0.3);
    Samples sound;
    for (Syllable& syllable : syllables) {
        // The lengths share one factor, pauses included, so the rhythm is kept: a phrase of 1
        // second with a len of 2 is sung at half speed.
        if (synth.len > 0) syllable.seconds *= synth.len / seconds;
        mix(sound, sing(synth, syllable, hertz * semitones(synth.random(-0.4, 0.4)), size), secondsOf(sound.size()));
    }
    return sound;
}

} // namespace nursery::bake
