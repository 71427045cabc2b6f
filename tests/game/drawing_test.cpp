#include <gmock/gmock.h>

#include <numeric>

#include "engine/graphics/display.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "playtest/random_player.h"
#include "scenes/game.h"

namespace nursery {
namespace {

std::vector<std::string> allScenes() {
    const Engine engine({});
    prepareGame();
    return Catalogue::current().sceneNames();
}

/// The bytes of the frame, drawn from the frame before as the game draws it, that differ from a whole redraw.
int bytesUnlikeAWholeRedraw() {
    const TexturePtr drawn = Display::current().capture();
    const TexturePtr whole = Display::current().capture(Display::Redraw::Whole);
    const auto &a = drawn->editPixels(), &b = whole->editPixels();
    return int(std::inner_product(a.begin(), a.end(), b.begin(), 0, std::plus<>(),
                                  [](int x, int y) { return std::abs(x - y) > 1; }));
}

class Frames : public testing::TestWithParam<std::string> {};

TEST_P(Frames, InMidPlayLookAsIfDrawnWhole) {
    constexpr int framesPlayed = 300, framesBetweenChecks = 37;
    Playtest game({.scene = GetParam()});
    RandomPlayer player(game, 3);
    player.restlessness = 0;
    int frames = 0, checked = 0;
    player.step = [&] {
        game.step();
        if (++frames % framesBetweenChecks != 0) {
            game.draw();
            return;
        }
        EXPECT_EQ(bytesUnlikeAWholeRedraw(), 0) << "in " << scenes::activeName() << " after " << frames << " frames";
        ++checked;
    };
    while (frames < framesPlayed) player.act();
    EXPECT_GE(checked, framesPlayed / framesBetweenChecks - 1);
}

INSTANTIATE_TEST_SUITE_P(, Frames, testing::ValuesIn(allScenes()), [](const auto& scene) { return scene.param; });

} // namespace
} // namespace nursery
