#include <gmock/gmock.h>

#include <numeric>

#include "engine/graphics/display.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "foundations/loading/game_scene_manager.h"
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

// While the overlay of a change of scene covers it all, the scenes beneath it go on moving unseen.
TEST(Overlay, WhileItCoversAllWhatMovesBeneathIsNotDrawnAgain) {
    Playtest game({.scene = "Home"});
    GameSceneManager::instance().LoadNextScene("Menu");
    int framesWithoutDrawing = 0, framesCovered = 0;
    for (int frame = 0; frame < 90; ++frame) {
        game.step();
        if (frame % 9 == 0) {
            EXPECT_EQ(bytesUnlikeAWholeRedraw(), 0) << "in " << scenes::activeName() << " after " << frame << " frames";
            continue;
        }
        // From the end of the fade in, over the rest of the old scene, and the new scene's first half second.
        const bool covered = frame >= 30 && frame < 60;
        if (game.draw() == 0 && covered) ++framesWithoutDrawing;
        framesCovered += covered;
    }
    EXPECT_GT(framesWithoutDrawing, framesCovered / 2);
    EXPECT_EQ(scenes::activeName(), "Menu");
}

INSTANTIATE_TEST_SUITE_P(, Frames, testing::ValuesIn(allScenes()), [](const auto& scene) { return scene.param; });

} // namespace
} // namespace nursery
