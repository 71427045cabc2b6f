#include <gmock/gmock.h>

#include <cstdlib>
#include <string>

#include "engine/graphics/camera.h"
#include "engine/graphics/display.h"
#include "engine/scene/world.h"

namespace nursery {
namespace {

// Run by itself on an X server without a window manager, which grants no full screen (tests/CMakeLists.txt).
TEST(Window, DrawsAtTheSizeThatItHasAfterAskingForTheFullScreen) {
    if (!std::getenv("NURSERY_BARE_X")) GTEST_SKIP() << "needs an X server without a window manager";
    World world;
    Display display("Little Nursery", {1000, 1000}, Display::Mode::Fullscreen);
    EXPECT_EQ(display.pixelSize(), Vec2(1000, 1000));
    screen::resize(display.pixelSize());
    EXPECT_EQ(screen::viewport().min, Vec2(0, 125));
    EXPECT_EQ(screen::viewport().max, Vec2(1000, 875));
    EXPECT_TRUE(display.present());
}

// The driver reads its count of threads once, as the display opens: the programs that the game starts choose their own.
TEST(Window, LeavesTheCountOfTheDriversThreadsAsItFoundIt) {
    if (!std::getenv("NURSERY_BARE_X")) GTEST_SKIP() << "needs an X server";
    for (const char* chosen : {static_cast<const char*>(nullptr), "3"}) {
        if (chosen)
            setenv("LP_NUM_THREADS", chosen, 1);
        else
            unsetenv("LP_NUM_THREADS");
        {
            World world;
            Display display("Little Nursery", {1920, 1080}, Display::Mode::Window);
            EXPECT_TRUE(display.present());
        }
        const char* left = std::getenv("LP_NUM_THREADS");
        EXPECT_EQ(left ? std::string(left) : "unset", chosen ? chosen : "unset");
    }
    unsetenv("LP_NUM_THREADS");
}

} // namespace
} // namespace nursery
