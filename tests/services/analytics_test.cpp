/*
 * Runs the analytics services against a data folder of their own and reads back the JSON lines
 * they write. startServices() begins a check on a worker thread, and events logged before it is
 * done are queued. Tests therefore step frames until analytics are ready, or wait for the workers,
 * before they look at the results. The later tests cover failure, races between threads, quitting
 * early and duplicate components.
 */
#include "services/analytics/zandle_analytics.h"
#include "services/analytics/zandle_check_init_telemo.h"
#include "services/analytics/zandle_manager.h"
#include "services/remote_config/telemo_manager.h"
#include "services/service_run.h"
#include "support/frames.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using AnalyticsService = ServiceRun;

TEST_F(AnalyticsService, QueuedEventsGoOutInOrderBeforeTheFirstOneAfterReadiness) {
    startServices();
    const auto service = ZandleAnalytics::GetInstance();
    service->LogEvent("first");
    service->EarnCoin(3);
    // 1 << 40 does not fit in 32 bits, so it shows that a 64-bit value is written whole.
    service->LogEvent("typed", {{"s", "x"}, {"d", 0.5}, {"l", std::int64_t(1) << 40}, {"i", 7}});
    service->SetUserProperty("age", 3);

    ASSERT_TRUE(stepUntilAnalyticsAreReady());
    stepSeconds(1.1f);
    // Being ready does not send the queue by itself, even after a second. The user property has
    // gone out, but the events wait for the next LogEvent, which writes them ahead of its own.
    EXPECT_THAT(analyticsLines("event"), IsEmpty());
    EXPECT_THAT(analyticsLines("property"), ElementsAre(R"({"property":"age","value":"3"})"));

    service->LogEvent("last");
    EXPECT_THAT(analyticsLines("event"),
                ElementsAre(R"({"event":"first"})", R"({"event":"earn_virtual_currency","parameters":{"coin":3}})",
                            R"({"event":"typed","parameters":{"s":"x","d":0.5,"l":1099511627776,"i":7}})",
                            R"({"event":"last"})"));
}

TEST_F(AnalyticsService, NamesAreBuiltAndCutButScreensStayWhole) {
    startServices();
    ASSERT_TRUE(stepUntilAnalyticsAreReady());
    const std::string forty(40, 'x'), object(30, 'o');
    ZandleManager::instance->LogEvent(forty);
    ZandleManager::instance->LogCurrentScene("eat_makehamberger", object);
    ZandleManager::instance->LogShower_TouchItem("ItemSampo");
    ZandleManager::instance->LogMiniGame_Win("game_2");

    const auto event = [](const std::string& name) { return R"({"event":")" + name + "\"}"; };
    // A name of exactly 40 characters stays whole. The scene's name would be 17 + 1 + 30 = 48
    // characters and loses the last 9 of the object, which leaves 39.
    EXPECT_THAT(analyticsLines("event"), ElementsAre(event(forty), event("eat_makehamberger_" + object.substr(9)),
                                                     event("shower_itemsampo"), event("mini_game_2_win")));
    EXPECT_THAT(analyticsLines("screen"), ElementsAre(testing::HasSubstr(object)));
}

TEST_F(AnalyticsService, TheFileStaysBoundedAndKeepsTheNewestWholeLines) {
    startServices();
    ASSERT_TRUE(stepUntilAnalyticsAreReady());
    for (int i = 0; i < 3000; ++i) {
        ZandleAnalytics::GetInstance()->LogEvent(std::string(100, 'x') + std::to_string(i));
        ASSERT_LE(std::filesystem::file_size(Analytics::current().file()), Analytics::largestFile);
    }
    const auto lines = analyticsLines("");
    // Trimming has to cut between lines: a line that lost its beginning would not start this way.
    // Lines of other kinds from the start of the run have been pushed out too.
    EXPECT_THAT(lines, testing::Each(testing::StartsWith(R"({"event":"xx)")));
    EXPECT_THAT(lines.back(), testing::HasSubstr("x2999"));
}

TEST_F(AnalyticsService, AFailedCheckLeavesAnalyticsAndTheRemoteConfigurationIdle) {
    // A folder in the place of the file makes it impossible to write there, which fails the check.
    std::filesystem::create_directory(folder.path / "analytics.jsonl");
    startServices();
    // A default thread id belongs to no thread, so it doubles as "not called yet". It is atomic
    // because a worker writes it while this thread polls.
    std::atomic<std::thread::id> failedOn;
    ZandleCheckInitTelemo::GetInstance()->OnInitFailed.add(this, [&] { failedOn = std::this_thread::get_id(); });
    ASSERT_TRUE(awaitWorkers([&] { return failedOn != std::thread::id(); }));
    // Gives anything that would wrongly start after the failure the time to do so.
    stepSeconds(2);

    EXPECT_NE(failedOn, std::this_thread::get_id());
    EXPECT_FALSE(ZandleAnalytics::GetInstance()->isReady());
    EXPECT_FALSE(TelemoManager::instance->telemoInitialized);
}

TEST_F(AnalyticsService, NoListenerMissesTheNewsWhateverTheTiming) {
    for (int round = 0; round < 300; ++round) {
        OnceSignal signal;
        std::atomic<int> told = 0;
        std::thread raiser([&] { signal.raise(); });
        // The number of listeners grows with the round, so raise() lands before, among or after
        // the additions. Whichever it is, each listener must be told exactly once.
        for (int i = 0; i < round; ++i) signal.add(this, [&] { ++told; });
        raiser.join();
        // Added after the signal was certainly raised, so it has to be told within add() itself;
        // it is the extra one in round + 1.
        signal.add(this, [&] { ++told; });
        ASSERT_EQ(told, round + 1);
    }
}

TEST_F(AnalyticsService, EveryRunGetsReadyAndMayQuitDuringItsCheck) {
    for (int round = 0; round < 60; ++round) {
        restart();
        startServices();
        stepFrames();
        // Even rounds go straight to the next restart() after a single frame, which quits while
        // the check may still be running. Odd rounds run until everything is ready.
        if (round % 2 == 0) continue;
        ASSERT_TRUE(stepUntilAnalyticsAreReady());
        ASSERT_TRUE(awaitWorkers([] { return TelemoManager::instance->telemoInitialized.load(); }));
    }
    EXPECT_THAT(faults::all(), IsEmpty());
}

TEST_F(AnalyticsService, SecondCopiesGiveWayToTheFirst) {
    startServices();
    const auto first = ZandleAnalytics::GetInstance();
    const auto remote = TelemoManager::instance;
    startServices();
    const Ref<ZandleAnalytics> second = world->persistentRoot().addChild("Second").add<ZandleAnalytics>();
    ASSERT_TRUE(stepUntilAnalyticsAreReady());

    ASSERT_TRUE(first && remote);
    // The second component removes itself, so the reference to it reads as empty while the first
    // stays in charge.
    EXPECT_FALSE(second);
    EXPECT_EQ(ZandleAnalytics::GetInstance(), first);
    EXPECT_EQ(first->node().components().size(), 7u);
    EXPECT_EQ(world->persistentRoot().getAllInChildren<ZandleManager>().size(), 1u);
    EXPECT_THAT(world->persistentRoot().getAllInChildren<TelemoManager>(), ElementsAre(remote.get()));
    EXPECT_EQ(analyticsLines("user").size(), 1u);
}

} // namespace
} // namespace nursery
