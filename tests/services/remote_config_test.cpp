/*
 * Runs the services against a local server whose /config answer each test picks, then compares
 * what ended up stored. fetch() puts the answer in place, begins a new run and waits for the fetch
 * to end; stored() then flattens the games' settings into one list. The runs of one test share a
 * data folder, so values stored by an earlier fetch are still there in a later one.
 */
#include "engine/base/log.h"
#include "engine/online/deployment.h"
#include "foundations/config/config.h"
#include "services/remote_config/telemo_manager.h"
#include "services/service_run.h"

namespace nursery {
namespace {

using testing::ElementsAre;

class RemoteValues : public ServiceRun {
protected:
    /// A new run, up to the end of its fetch.
    void fetch(const std::string& rawAnswer, bool hasAddress = true) {
        // The answer has to be in place before startServices(), from which point a fetch can reach
        // the server.
        server.serve("/config", rawAnswer);
        restart();
        if (hasAddress) deployment::current().remoteConfigAddress = server.address("/config");
        startServices();
        // A failed fetch ends the wait too, since many tests send bad answers. On a timeout the
        // assertion leaves only fetch(), and the calling test goes on.
        ASSERT_TRUE(awaitWorkers([] {
            const auto status = RemoteConfig::current().info().status;
            return status == RemoteConfig::FetchStatus::Success || status == RemoteConfig::FetchStatus::Failure;
        }));
    }

    /// Score and time of each game; 0 for what is not stored.
    static std::vector<int> stored() {
        std::vector<int> values;
        // Score comes before time, so the time of game 2 is the fourth value of the list.
        for (const auto game : allOf<Config::MINIGAME_TYPE>())
            values.insert(values.end(), {Config::GetMinigame_Score(game), Config::GetMinigame_Time(game)});
        return values;
    }
};

TEST_F(RemoteValues, AreStoredOverTheDefaults) {
    fetch(TestServer::answer(R"({"minigame_time_game_2": "45", "minigame_score_game_4": 12, "other": [1]})"));
    // The quoted "45" counts as a number, the unknown key "other" does no harm, and the six values
    // not sent are defaults.
    EXPECT_THAT(stored(), ElementsAre(20, 60, 30, 45, 25, 35, 12, 15));
    fetch(TestServer::answer(
        R"({"minigame_score_game_1": 1, "minigame_time_game_1": 600, "minigame_time_game_2": 10, "minigame_score_game_4": "100"})"));
    // 1 and 100 for scores, 10 and 600 for times are the outermost values accepted; the next test
    // has 0, 101, 9 and 601 refused.
    EXPECT_THAT(stored(), ElementsAre(1, 600, 30, 10, 25, 35, 100, 15));
}

TEST_F(RemoteValues, AreStoredUpToOneThatAGameCannotUse) {
    // These are pieces of JSON put into the body as they stand, so texts bring their own quotes.
    const std::vector<std::string> badTimes{"\"soon\"", "1.5", "null", "99999999999", "{}", "-1", "0", "9", "601"};
    const std::vector<std::string> badScores{"0", "-7", "101", "\"2147483647\""};
    // The keys before the one at fault are stored: the defaults, as the server sends no others.
    for (const auto& [key, values, before] : {
             // The case that stores less comes first: in the shared folder, the 35 stored by the
             // other case would stand where this one expects 0.
             std::tuple{"minigame_time_game_2", badTimes, std::vector{20, 60, 30, 0, 0, 0, 0, 0}},
             {"minigame_score_game_3", badScores, {20, 60, 30, 35, 0, 0, 0, 0}},
         }) {
        for (const std::string& value : values) {
            // Doubled braces come out single, giving for instance {"minigame_time_game_2": 1.5}.
            fetch(TestServer::answer(fmt::format(R"({{"{}": {}}})", key, value)));
            EXPECT_THAT(stored(), testing::ElementsAreArray(before)) << key << " " << value;
            EXPECT_THAT(logger::recent(), testing::Contains(testing::HasSubstr(key))) << value;
            EXPECT_THAT(faults::all(), testing::IsEmpty());
        }
    }
}

TEST_F(RemoteValues, AreNotAskedForWithoutAnAddress) {
    // An answer of "{}" would have stored the defaults, so zeros show that nothing was fetched.
    fetch(TestServer::answer("{}"), false);
    EXPECT_THAT(stored(), testing::Each(0));
    EXPECT_THAT(server.requests(), testing::IsEmpty());
}

TEST_F(RemoteValues, OutlastFetchesThatFail) {
    // The 5 marks what was stored first; a bad answer that was taken after all would show as 6.
    fetch(TestServer::answer(R"({"minigame_score_game_1": 5})"));
    const std::string other = R"({"minigame_score_game_1": 6})";
    for (const std::string& answer : {
             // This one closes the connection without sending a byte.
             std::string(),
             TestServer::answer(other, 500),
             TestServer::answer("{\"minigame"),
             TestServer::answer("[]"),
             TestServer::answer("{\"a\":" + std::string(30000, '[') + std::string(30000, ']') + ",\"b\":1}"),
             "HTTP/1.1 200 OK\r\nContent-Length: 999\r\n\r\n" + other,
             "HTTP/1.1 200 OK\r\n\r\n" + other + std::string(1 << 20, ' '),
             TestServer::answer(other, 429, "Retry-After: 120\r\n"),
         }) {
        fetch(answer);
        // Each pass is a new run, so the 5 comes from the data folder. The message is cut to 80
        // characters because one answer exceeds a megabyte.
        EXPECT_THAT(stored(), ElementsAre(5, 60, 30, 35, 25, 35, 9, 15)) << answer.substr(0, 80);
    }
    // The status 429 answer has to stay last in the list, as this looks at the latest run only.
    EXPECT_EQ(RemoteConfig::current().info().reason, RemoteConfig::FailureReason::Throttled);
}

} // namespace
} // namespace nursery
