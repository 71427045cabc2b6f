/*
 * Decodes the game's clips to plain samples and measures their loudness, clicks and pitch. Other
 * tests read the project's sources as text, to hold the sound names in the code and the recipes
 * against what exists. No game runs here: opening the content is enough.
 */
#include <gmock/gmock.h>

#include <complex>
#include <numbers>
#include <regex>
#include <sstream>

#include "engine/audio/vorbis.h"
#include "engine/storage/content.h"
#include "engine/storage/files.h"
#include "foundations/sound/audio_type.h"

namespace nursery {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

constexpr int rate = 44100;
using Samples = std::vector<float>;

/// Measures the game's own sounds, and holds them against its sources.
class GameSounds : public testing::Test {
protected:
    GameSounds() { content::open(content::locate()); }

    static Samples decode(const content::ClipEntry& clip) {
        Samples sound = audio::decodeVorbis(clip.file, rate);
        float* const samples = sound.data();
        // Keeps the left channel of interleaved stereo, so L0 R0 L1 R1 becomes L0 L1. Working in
        // place is fine because the read position 2 * i is never behind the write position i.
        for (std::size_t i = 0, count = sound.size() / 2; i < count; ++i) samples[i] = samples[2 * i];
        sound.resize(sound.size() / 2);
        return sound;
    }

    /// The texts of the project's files below a folder.
    static std::vector<std::string> sources(const char* folder, const char* extension) {
        std::vector<std::string> texts;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_FOLDER) / folder))
            if (entry.path().extension() == extension) texts.push_back(files::read(entry.path()).value());
        return texts;
    }
};

struct Measures {
    float peak = 0;
    /// Of the loudest fifth of a second, in decibels of full scale.
    double loudness = -100;
    // In seconds, up to the first sample whose size reaches 0.003. A clip that stays below that
    // counts in full.
    double silentLead = 0;
};

Measures measure(const Samples& sound) {
    constexpr std::size_t window = rate / 5;
    const float* const samples = sound.data();
    Measures measures;
    double energy = 0, most = 0;
    for (std::size_t i = 0, count = sound.size(); i < count; ++i) {
        // Keeps the sum of squares over the last 8820 samples by adding the newest and taking away
        // the one that drops out, so the whole clip needs a single pass.
        energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        if (energy > most) most = energy;
        if (samples[i] > measures.peak || -samples[i] > measures.peak) measures.peak = std::abs(samples[i]);
        if (measures.peak < 0.003f) measures.silentLead += 1.0 / rate;
    }
    // Ten times the logarithm of the mean square: 0.01 gives -20 dB. A clip shorter than the
    // window is still divided by the full window and so counts as quieter. Pure silence gives
    // minus infinity, which fails the lower limit.
    measures.loudness = 10 * std::log10(most / window);
    return measures;
}

/// The largest step between neighbouring samples near either end.
float roughnessAtTheEnds(const Samples& sound) {
    float step = 0;
    // Needs at least 200 samples, or the indices leave the vector. The test below makes sure of
    // more than 2205 before it calls this.
    for (std::size_t i = 1, last = sound.size() - 1; i < 200; ++i)
        step = std::max({step, std::abs(sound[i] - sound[i - 1]), std::abs(sound[last - i] - sound[last - i + 1])});
    return step;
}

// Correlates the first half second with a pure tone, as a single term of a Fourier transform. Note
// 69 is 440 Hz, and 12 notes up double that, so note 60 is about 261.6 Hz. A sound shorter than
// half a second makes at() throw.
double strengthOfNote(const Samples& sound, double midiNote) {
    const double turn = 2 * std::numbers::pi * 440 * std::exp2((midiNote - 69) / 12) / rate;
    std::complex<double> sum;
    for (int i = 0; i < rate / 2; ++i) sum += double(sound.at(i)) * std::polar(1.0, turn * i);
    return std::abs(sum);
}

TEST_F(GameSounds, AreEvenlyLoudUnclippedAndWithoutClicks) {
    const auto paths = content::listAll(content::Kind::Clip);
    ASSERT_GT(paths.size(), 300u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const content::ClipEntry& clip = *content::findClip(path);
        const Samples sound = decode(clip);
        ASSERT_GT(sound.size(), rate / 20u);
        const Measures measures = measure(sound);
        EXPECT_LT(measures.peak, 0.8f);
        EXPECT_THAT(measures.loudness, AllOf(Gt(-36), Lt(path.starts_with("Music/") ? -19 : -14)));
        // Some wait for their moment in an animation.
        EXPECT_LT(measures.silentLead, 1.2);
        // A loop jumps from its last sample to its first at every repeat, so that step may be
        // hardly larger than the ordinary steps around it. Other clips must start and end close to
        // zero instead.
        if (clip.loops) {
            EXPECT_LT(std::abs(sound.front() - sound.back()), 1.5f * roughnessAtTheEnds(sound) + 0.003f);
        } else {
            EXPECT_LT(std::abs(sound.front()), 0.04f);
            EXPECT_LT(std::abs(sound.back()), 0.003f);
        }
    }
}

TEST_F(GameSounds, ThePianosKeysAreAMajorScaleInTune) {
    int key = 1;
    // MIDI notes of C major from middle C upwards, matched in order to the clips numbered 1 to 10.
    for (const int note : {60, 62, 64, 65, 67, 69, 71, 72, 74, 76}) {
        const std::string path = "Sounds/PlayInSide/PlayInSide_piano_" + std::to_string(key++);
        ASSERT_TRUE(content::findClip(path)) << path;
        const Samples sound = decode(*content::findClip(path));
        const double strength = strengthOfNote(sound, note);
        EXPECT_GT(strength, 50) << path;
        // Compares with the octave below and a quarter of a semitone to either side. For the
        // lowest key that quarter is about 3.8 Hz, which half a second of sound can tell apart, as
        // it resolves about 2 Hz.
        for (const double off : {-12.0, -0.25, 0.25})
            EXPECT_GT(strength, 2 * strengthOfNote(sound, note + off)) << path;
    }
}

// Play reaches only some of the places that ask for a sound, so this reads them all.
TEST_F(GameSounds, EverySoundThatTheCodeNamesIsInTheTableOfItsName) {
    // The second pattern finds names without a qualifier, such as Sleep_Yawn in "(Sleep_Yawn,". It
    // is tried only on texts that contain "using enum AudioType".
    const std::regex qualified(R"(AudioType::(\w+))"), bare(R"([ ({]([A-Z]\w*_\w+)[,)}])");
    int named = 0;
    for (const char* extension : {".cpp", ".h"}) {
        for (const std::string& text : sources("src", extension)) {
            if (text.find("AudioType") == text.npos) continue;
            for (const std::regex* pattern : {&qualified, &bare}) {
                if (pattern == &bare && text.find("using enum AudioType") == text.npos) continue;
                for (std::sregex_iterator match(text.begin(), text.end(), *pattern), end; match != end; ++match) {
                    const std::string name = (*match)[1], prefix = name.substr(0, name.find('_'));
                    // The patterns also match identifiers that are no sounds, and these are
                    // skipped here.
                    if (!findEnum<AudioType>(name)) continue;
                    ++named;
                    // The part before the first underscore names the table: Shower_water_up
                    // belongs in Sounds/Shower, while DataSoundCommom_click belongs in
                    // Sounds/Common.
                    const std::string table = prefix == "DataSoundCommom" ? "Common" : prefix;
                    EXPECT_TRUE(content::findClip("Sounds/" + table + "/" + name)) << name;
                }
            }
        }
    }
    // Guards against patterns that no longer match anything, with which the loop above would pass
    // without checking a name.
    EXPECT_GT(named, 200);
}

TEST_F(GameSounds, NoTwoShareARecipe) {
    std::map<std::string, std::string> headOfLayers;
    for (const std::string& text : sources("assets", ".sounds")) {
        // Joins indented lines to the one before, so that a recipe of several layers is compared
        // as a whole: "a: x" followed by an indented "y" becomes "a: x + y".
        std::istringstream lines(std::regex_replace(text, std::regex("\n +"), " + "));
        for (std::string line; std::getline(lines, line);) {
            const auto colon = line.find(':');
            if (line.starts_with('#') || colon == line.npos) continue;
            // The recipe is the key and the clip's name the value. An existing entry is not
            // replaced, so the message can name the clip that had the recipe first.
            const auto [first, isNew] = headOfLayers.emplace(line.substr(colon), line.substr(0, colon));
            EXPECT_TRUE(isNew) << line << " is the same as " << first->second;
        }
    }
    EXPECT_GT(headOfLayers.size(), 300u);
}

} // namespace
} // namespace nursery
