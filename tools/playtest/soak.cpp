#include "playtest/soak.h"

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "playtest/random_player.h"

namespace nursery {
namespace {

constexpr double longestStay = 240;

} // namespace

SoakReport soak(const PlaytestOptions& options, float seconds) {
    Playtest game(options);
    RandomPlayer player(game, unsigned(options.engine.seed));
    SoakReport report;
    std::string scene = scenes::activeName();
    double arrival = 0;
    std::size_t faultsSeen = 0;

    const auto note = [&](const std::string& problem) {
        report.problems.push_back(fmt::format("{} at {:.0f} s: {}", scene, gameTime::realNow(), problem));
    };
    scenes::loaded().add(game.engine(), [&](const std::string& next, LoadSceneMode) {
        ++report.changes[scene + " > " + next];
        scene = next;
        arrival = gameTime::realNow();
    });

    for (bool last = false; !last;) {
        player.act();
        last = gameTime::realNow() >= seconds;
        if ((last || gameTime::realNow() - arrival > longestStay) && !player.findWayOut()) {
            note("a dead end");
            last = true;
        }
        while (faultsSeen < faults::all().size()) note(faults::all()[faultsSeen++]);
        if (!options.scene.empty() && options.scene != scene && scene == "Menu") {
            for (const auto load = scenes::load(options.scene); !load->isDone;) game.step();
        }
    }
    return report;
}

} // namespace nursery
