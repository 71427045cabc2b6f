/*
 * Fetches the score targets and time limits of the mini games and hands them to Config. Once the
 * start-up check succeeds, the defaults are set and a fetch is begun; onUpdate then polls for the
 * outcome and passes it to FetchComplete. After a successful fetch the values are activated,
 * checked one by one against their rules and stored. One table drives both the defaults and the
 * storing, so a new value needs only a new row there.
 */
#include "services/remote_config/telemo_manager.h"

#include <fmt/chrono.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "foundations/config/config.h"
#include "services/analytics/zandle_check_init_telemo.h"
#include "services/first_copy.h"

namespace nursery {
namespace {

using Game = Config::MINIGAME_TYPE;

/// One remote value: its key, its default, the values that a game can be played with and where it is stored.
struct RemoteValue {
    const char* prefix;
    Game game;
    int fallback;
    Config::MinigameRule rule;
    void (*store)(Game, int);

    // The key is the prefix followed by the game's name, so the score and the time of one game
    // differ only in the prefix. Defaults and lookups both use it and cannot drift apart.
    std::string key() const { return prefix + nameOf(game); }
};

constexpr RemoteValue score(Game game, int fallback) {
    return {Config::MINIGAME_SCORE, game, fallback, Config::minigameScores, Config::SetMinigame_Score};
}

constexpr RemoteValue timeLimit(Game game, int fallback) {
    return {Config::MINIGAME_TIME, game, fallback, Config::minigameTimes, Config::SetMinigame_Time};
}

// Score and time limit stand in pairs, game by game. The order matters to storeValues, which works
// from the front and stops at the first bad value.
constexpr RemoteValue remoteValues[] = {
    score(Game::game_1, 20), timeLimit(Game::game_1, 60), score(Game::game_2, 30), timeLimit(Game::game_2, 35),
    score(Game::game_3, 25), timeLimit(Game::game_3, 35), score(Game::game_4, 9),  timeLimit(Game::game_4, 15),
};

std::string toText(std::chrono::system_clock::time_point time) {
    return fmt::format("{:%F %T} UTC", fmt::gmtime(time));
}

// Gives text for the log only; FetchComplete decides by the status in the fetch information.
const char* describe(RemoteConfig::FetchOutcome task) {
    if (task == RemoteConfig::FetchOutcome::Canceled) return "Fetch canceled.";
    if (task == RemoteConfig::FetchOutcome::Faulted) return "Fetch encountered an error.";
    return "Fetch completed successfully!";
}

} // namespace

void TelemoManager::onCreate() {
    keepFirstCopy(instance, *this);
}

void TelemoManager::onStart() {
    start(checkInitTelemoCoRoutine());
}

void TelemoManager::onUpdate() {
    // The outcome is collected here, in the frame update, so Config is written on the main thread
    // even when the set-up ran on another.
    if (const auto outcome = remote_.pollFetch()) FetchComplete(*outcome);
}

void TelemoManager::onDestroy() {
    // The waiting callback holds a bare pointer to this component, so it has to be withdrawn
    // before the component goes.
    ZandleCheckInitTelemo::stopWaiting(this);
}

Routine TelemoManager::checkInitTelemoCoRoutine() {
    return ZandleCheckInitTelemo::whenSuccessful(this, [this] { InitializeTelemo(); });
}

void TelemoManager::InitializeTelemo() {
    InitRemoteConfig();
    // Set last: whoever sees true knows that the defaults are in place and a fetch was requested,
    // not that values have arrived.
    telemoInitialized = true;
}

void TelemoManager::InitRemoteConfig() {
    RemoteConfig::Values defaults;
    // The defaults are given as text, the form in which storeValues reads and parses the values.
    for (const RemoteValue& value : remoteValues) defaults[value.key()] = std::to_string(value.fallback);
    remote_.setDefaults(std::move(defaults));
    FetchDataAsync();
}

void TelemoManager::FetchDataAsync() {
    DebugLog("Fetching data...");
    remote_.fetch();
}

void TelemoManager::FetchComplete(RemoteConfig::FetchOutcome task) {
    DebugLog(describe(task));
    const RemoteConfig::Info info = remote_.info();
    if (info.status == RemoteConfig::FetchStatus::Success) {
        // Activation comes before storeValues, which reads the values back through the same
        // object.
        remote_.activate();
        DebugLog(fmt::format("Remote data loaded and ready (last fetch time {0}).", toText(info.fetchTime)));
        storeValues();
    } else if (info.status == RemoteConfig::FetchStatus::Pending) {
        DebugLog("Latest Fetch call still pending.");
    } else if (info.reason == RemoteConfig::FailureReason::Throttled) {
        DebugLog("Fetch throttled until " + toText(info.throttledUntil));
    } else if (info.reason == RemoteConfig::FailureReason::Error) {
        DebugLog("Fetch failed for unknown reason");
    }
}

// Stops at the first value that is not an integer or lies outside its rule. Values before it stay
// stored and those after it are not touched: if the third row is bad, both values of game_1 are
// stored and the other six rows are left.
void TelemoManager::storeValues() {
    for (const RemoteValue& value : remoteValues) {
        const std::string text = remote_.value(value.key());
        const auto number = parseInt(text);
        // Whoever runs the server must hear of these, so they go past the logger's switch.
        if (!number) {
            logger::write(fmt::format("The remote value of {} is not an integer.", value.key()), true);
            return;
        }
        if (!value.rule.allows(*number)) {
            logger::write(fmt::format("The remote value of {} is {}, outside {} to {}.", value.key(), text,
                                      value.rule.least, value.rule.most),
                          true);
            return;
        }
        value.store(value.game, *number);
    }
}

void TelemoManager::DebugLog(const std::string& log) {
    // The text is passed as an argument and not as the format, so braces in it are printed as they
    // are.
    logger::debug("{}", log);
}

} // namespace nursery
