/*
 * Checks how real time becomes fixed steps, and how an Engine treats pauses and fingers. The pacer
 * is handed made-up moments, so ten seconds or an hour pass at once. The engine tests put finger
 * events in and call step() before they look at the pointer, time or settings.
 */
#include <gmock/gmock.h>

#include "engine/loop/engine.h"
#include "engine/loop/pacer.h"
#include "engine/scene/time.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"

namespace nursery {
namespace {

using namespace std::chrono_literals;

TEST(Pacer, StepsSixtyTimesASecondOnAnyDisplayAndDoesNotRaceAfterAHoldUp) {
    for (const auto refresh : {4ms, 20ms, 40ms}) {
        Pacer::Clock::time_point now;
        Pacer pacer(now);
        int steps = 0;
        for (auto elapsed = 0ms; elapsed < 10s; elapsed += refresh) steps += pacer.takeSteps(now += refresh);
        EXPECT_NEAR(steps, 600, 1);
        // An hour's backlog is cut to mostSteps and the rest is dropped: asking again at the same
        // moment gives 0.
        EXPECT_EQ(pacer.takeSteps(now += 1h), Pacer::mostSteps);
        EXPECT_EQ(pacer.takeSteps(now), 0);
    }
}

TEST(Engine, PausingSavesStopsTimeAndLiftsThePointer) {
    Engine engine({});
    const std::filesystem::path file = dataFolder::path() / "settings.txt";
    settings::load(file);
    engine.fingerDown(0, {100, 100});
    engine.step();
    // Without a held pointer, the cancellation checked at the end would prove nothing.
    ASSERT_TRUE(pointer::held());
    settings::setString("toy", "rattle");

    engine.setPaused(true);
    engine.step();
    EXPECT_EQ(gameTime::frame(), 1);
    EXPECT_THAT(files::read(file).value_or(""), testing::HasSubstr("rattle"));

    engine.setPaused(false);
    engine.step();
    EXPECT_TRUE(pointer::cancelled());
}

TEST(Engine, TouchesLandOnTheScreenBetweenTheBars) {
    Engine engine({.size = {800, 1000}});
    engine.fingerDown(0, {400, 100});
    engine.step();
    EXPECT_FALSE(pointer::held());

    engine.fingerDown(1, {100, 250});
    engine.step();
    // The 800 by 600 screen sits between bars of 200. Window y runs down and screen y up, so 250
    // becomes 600 - (250 - 200) = 550. A drag into the lower bar stops at 0.
    EXPECT_EQ(pointer::screenPosition(), Vec2(100, 550));
    engine.fingerMove(1, {100, 990});
    engine.step();
    EXPECT_EQ(pointer::screenPosition(), Vec2(100, 0));
}

} // namespace
} // namespace nursery
