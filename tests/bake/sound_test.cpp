/*
 * Bakes sound recipes and tunes, decodes the resulting clips back to samples and measures them. A
 * test writes its sources, calls bakeAndOpen, then passes decoded clips to level and peak. Times
 * are in seconds and become sample positions through kRate, which relies on the clips having one
 * channel at that rate. The last test differs: it opens the game's own content and bakes nothing.
 */
#include <fmt/core.h>

#include <cstring>
#include <numeric>
#include <span>

#include "bake_fixture.h"

namespace nursery {
namespace {

constexpr double kRate = 44100;
using Samples = std::vector<float>;

/// Decodes what the bake made.
class BakeSound : public Bake {
protected:
    static Samples decode(const std::string& path) {
        const content::ClipEntry& clip = *content::findClip(path);
        // run() merges error output into the text, so -V0 keeps sox's messages from mixing with
        // the raw floats.
        const std::string bytes = run(fmt::format("sox -V0 '{}' -t f32 -", clip.file.string())).text;
        Samples sound(bytes.size() / sizeof(float));
        std::memcpy(sound.data(), bytes.data(), sound.size() * sizeof(float));
        // The tolerance is about 4 samples. A second channel would double the count and fail here.
        EXPECT_NEAR(sound.size() / kRate, clip.seconds, 1e-4) << path;
        return sound;
    }
};

/// In decibels of full scale.
double level(const Samples& sound, double from, double seconds) {
    // The stretch must lie within the sound and hold at least one sample, as subspan does not
    // check and the mean divides by its size.
    const auto part = std::span(sound).subspan(static_cast<size_t>(from * kRate), static_cast<size_t>(seconds * kRate));
    // The mean of the squares, with 1e-12 in the sum so that silence gives a very low level
    // instead of the logarithm of zero.
    return 10 * std::log10(std::inner_product(part.begin(), part.end(), part.begin(), 1e-12) / part.size());
}

float peak(const Samples& sound) {
    // Covers both directions of the wave; the sound must not be empty.
    return std::max(std::ranges::max(sound), -std::ranges::min(sound));
}

TEST_F(BakeSound, EveryKindOfLayerIsAudibleUnclippedAndFaded) {
    write("s.sounds", R"([Sounds/Menu 1]
notes: notes marimba "c e [gc']2"
drum room=.05: drum snare times=3 every=.1
voice room=.5: baby giggle age=3
"own phrase": baby "ha:.15:2,6 _:.05 uau~:.3:0,7,2"
word: say "ba" lang=vi  # three
water: pour len=.5 + splash fx="lowpass 900"
pile level=6: thud gain=20 + thud gain=20
    click gain=20
)");
    bakeAndOpen();
    const auto paths = content::list(content::Kind::Clip, "Sounds/Menu 1");
    // The indented last line continues the pile, so its click is a third layer and not an eighth
    // clip.
    EXPECT_EQ(paths.size(), 7);
    for (const std::string& path : paths) {
        const Samples sound = decode(path);
        EXPECT_THAT(peak(sound), testing::AllOf(testing::Gt(0.1F), testing::Lt(0.8F))) << path;
        EXPECT_LT(std::abs(sound.front()), 0.03F) << path;
        EXPECT_LT(std::abs(sound.back()), 0.003F) << path;
    }
}

TEST_F(BakeSound, ClipsAreLevelledAndLayersKeepTheirTimeAndGain) {
    write("s.sounds", R"(faint: sox "synth .5 sine 500 vol .01"
loud: sox "synth .5 sine 500 vol .9"
cut level=-6: sox "synth .5 sine 500"
layers: beep len=.3 + beep len=.3 at=1 gain=-6 times=2 every=.5 fade=6
)");
    bakeAndOpen();
    // The sources differ by a factor of 90, about 39 dB, yet both come out at -18. A level of -6
    // is added to that. The window from 0.1 to 0.3 keeps clear of the fades at the ends.
    EXPECT_NEAR(level(decode("faint"), 0.1, 0.2), -18, 1);
    EXPECT_NEAR(level(decode("loud"), 0.1, 0.2), -18, 1);
    EXPECT_NEAR(level(decode("cut"), 0.1, 0.2), -24, 1);

    const Samples layers = decode("layers");
    // The later beeps are compared with the first one, because levelling shifts the clip as a
    // whole.
    const double first = level(layers, 0.05, 0.1);
    EXPECT_LT(level(layers, 0.4, 0.5), -70);
    // The second layer starts at 1 with a gain of -6 and repeats 0.5 later, 6 dB weaker each time,
    // hence -6 and -12. Each window starts 0.05 into its beep.
    EXPECT_NEAR(level(layers, 1.05, 0.1), first - 6, 0.5);
    EXPECT_NEAR(level(layers, 1.55, 0.1), first - 12, 0.5);
}

TEST_F(BakeSound, LoopsHaveTheirExactLengthAndNoSeam) {
    write("s.sounds", "hum loop=1.3: hum pitch=1\nshower loop=1.3: shower");
    // A bar of rest, then a bell that can only reach the start by ringing round the end.
    write("m.abc", "X:1\nT:T\n%%resource tune\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 14\nz4|z2 c z|\n");
    bakeAndOpen();
    for (const char* path : {"hum", "shower"}) {
        const Samples sound = decode(path);
        // 1.3 * 44100 = 57330 samples, with nothing added for a tail.
        EXPECT_EQ(sound.size(), 57330);
        // The first and last windows would be quieter than the whole if the loop were faded at its
        // ends.
        for (const double from : {0.0, 0.1, 1.25})
            EXPECT_NEAR(level(sound, from, 0.04), level(sound, 0, 1.29), 2.5) << path;
    }
    const Samples hum = decode("hum");
    EXPECT_NEAR(hum.front(), hum.back(), 0.02);

    const Samples tune = decode("tune");
    // At 120 beats a minute a bar of four lasts 2 seconds, so two bars last 4. The bell sounds at
    // 2 + 2 * 0.5 = 3 seconds.
    EXPECT_EQ(tune.size(), 4 * kRate);
    EXPECT_NEAR(level(tune, 0, 0.1), level(tune, 3.89, 0.1), 5);
    EXPECT_GT(level(tune, 0, 0.1), -60);
}

TEST_F(BakeSound, TheGameHasEightLongTunes) {
    // The folder found by locate() must already hold baked music, since this test writes no
    // sources.
    content::open(content::locate());
    for (const char* tune : {"MenuScene/5", "MenuScene/6", "MenuScene/7", "MiniGame/1", "MiniGame/2", "MiniGame/3",
                             "MiniGame/4", "MiniGame/5"}) {
        const content::ClipEntry* clip = content::findClip(std::string("Music/") + tune);
        ASSERT_TRUE(clip) << tune;
        EXPECT_GE(clip->seconds, 30) << tune;
    }
}

} // namespace
} // namespace nursery
