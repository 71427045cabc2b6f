#include <gmock/gmock.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/device.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "support/frames.h"

namespace nursery {
namespace {

using testing::ElementsAre;

struct Audio : testing::Test {
    World world;
    AudioSource& source = world.persistentRoot().addChild("speaker").add<AudioSource>(Clip{"hum", 0.5f});
};

TEST_F(Audio, PlaysForAsLongAsItsClipsLastInRealTime) {
    gameTime::setScale(0);
    source.playOneShot({"giggle", 1});
    source.play();
    stepSeconds(0.9f);
    EXPECT_TRUE(source.isPlaying());
    stepSeconds(0.2f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_THAT(audio::takeStartedClips(), ElementsAre("giggle", "hum"));
    EXPECT_THAT(audio::takeStartedClips(), ElementsAre());
}

TEST_F(Audio, LoopEndsWhenReplacedOrWithItsNode) {
    source.loop = true;
    source.play();
    stepSeconds(2);
    EXPECT_TRUE(source.isPlaying());
    source.node().setActive(false);
    source.play();
    EXPECT_FALSE(source.isPlaying());

    source.node().setActive(true);
    source.play();
    source.clip = Clip::load("no such clip");
    source.play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_THAT(faults::all(), ElementsAre(testing::HasSubstr("no such clip")));
}

TEST(Limiter, TurnsAPileDownWithoutFlatteningItAndLeavesQuietSoundAlone) {
    const auto tone = [](float loudness) {
        std::vector<float> samples(4000);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = loudness * std::sin(float(i) * 0.05f);
        return samples;
    };
    audio::device::Limiter limiter;
    auto quiet = tone(0.5f), loud = tone(4);
    limiter.process(quiet);
    limiter.process(loud);
    EXPECT_EQ(quiet, tone(0.5f));
    const auto ideal = tone(0.95f);
    for (std::size_t i = 100; i < loud.size(); ++i) ASSERT_NEAR(loud[i], ideal[i], 0.02f);
}

} // namespace
} // namespace nursery
