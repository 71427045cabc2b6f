/*
 * Lets a random player loose in every scene, once for each kind of baby, and expects no problems.
 * A last test makes sure that the soak itself can tell when a scene has no way out.
 */
#include <gmock/gmock.h>

#include "engine/scene/catalogue.h"
#include "playtest/soak.h"
#include "scenes/game.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> allScenes() {
    // Lives only until the names have been copied out, so it is gone before any soak starts a game
    // of its own.
    const Engine engine({});
    prepareGame();
    return Catalogue::current().sceneNames();
}

class RandomPlay : public testing::TestWithParam<Config::BABY_TYPE> {};

TEST_P(RandomPlay, BreaksNoSceneAndAlwaysFindsAWayOut) {
    for (const std::string& scene : allScenes()) {
        // The seed depends on the baby alone, so each baby gets a different run that can be
        // repeated.
        const PlaytestOptions options{.scene = scene, .baby = GetParam(), .engine{.seed = 1 + unsigned(GetParam())}};
        EXPECT_THAT(soak(options, 60).problems, IsEmpty()) << "from " << scene;
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(allOf<Config::BABY_TYPE>()),
                         [](const auto& baby) { return nameOf(baby.param); });

TEST(Soak, NoticesADeadEnd) {
    const PlaytestOptions options{.scene = "Trap",
                                  .prepare = [] { Catalogue::current().addScene("Trap", [](Node&) {}); }};
    EXPECT_THAT(soak(options, 1).problems, ElementsAre(HasSubstr("a dead end")));
}

} // namespace
} // namespace nursery
