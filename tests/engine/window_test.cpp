#include <gmock/gmock.h>

#include <cstdlib>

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

} // namespace
} // namespace nursery
