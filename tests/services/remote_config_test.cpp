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
        server.serve("/config", rawAnswer);
        restart();
        if (hasAddress) deployment::current().remoteConfigAddress = server.address("/config");
        startServices();
        ASSERT_TRUE(awaitWorkers([] {
            const auto status = RemoteConfig::current().info().status;
            return status == RemoteConfig::FetchStatus::Success || status == RemoteConfig::FetchStatus::Failure;
        }));
    }

    /// Score and time of each game; 0 for what is not stored.
    static std::vector<int> stored() {
        std::vector<int> values;
        for (const auto game : allOf<Config::MINIGAME_TYPE>())
            values.insert(values.end(), {Config::GetMinigame_Score(game), Config::GetMinigame_Time(game)});
        return values;
    }
};

TEST_F(RemoteValues, AreStoredOverTheDefaults) {
    fetch(TestServer::answer(R"({"minigame_time_game_2": "45", "minigame_score_game_4": 12, "other": [1]})"));
    EXPECT_THAT(stored(), ElementsAre(20, 60, 30, 45, 25, 35, 12, 15));
}

TEST_F(RemoteValues, AreStoredUpToOneThatIsNotAnInteger) {
    for (const std::string value : {"\"soon\"", "1.5", "null", "99999999999", "{}"}) {
        fetch(TestServer::answer(R"({"minigame_time_game_2": )" + value + "}"));
        EXPECT_THAT(stored(), ElementsAre(20, 60, 30, 0, 0, 0, 0, 0)) << value;
        EXPECT_THAT(logger::recent(), testing::Contains(testing::HasSubstr("minigame_time_game_2")));
        EXPECT_THAT(faults::all(), testing::IsEmpty());
    }
}

TEST_F(RemoteValues, AreNotAskedForWithoutAnAddress) {
    fetch(TestServer::answer("{}"), false);
    EXPECT_THAT(stored(), testing::Each(0));
    EXPECT_THAT(server.requests(), testing::IsEmpty());
}

TEST_F(RemoteValues, OutlastFetchesThatFail) {
    fetch(TestServer::answer(R"({"minigame_score_game_1": 5})"));
    const std::string other = R"({"minigame_score_game_1": 6})";
    for (const std::string& answer : {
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
        EXPECT_THAT(stored(), ElementsAre(5, 60, 30, 35, 25, 35, 9, 15)) << answer.substr(0, 80);
    }
    EXPECT_EQ(RemoteConfig::current().info().reason, RemoteConfig::FailureReason::Throttled);
}

} // namespace
} // namespace nursery
