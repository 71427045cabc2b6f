#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "engine/graphics/texture_storage.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "playtest/random_player.h"
#include "scenes/game.h"

using namespace nursery;

namespace {

constexpr std::size_t framesMeasured = std::size_t(60) * 90;

/// What a scene costs, at its worst over a minute and a half of random play.
struct Costs {
    double loadMs = 0, stepMs = 0;
    int drawCalls = 0;
    double textureMiB = 0;

    bool withinBudget() const { return stepMs <= 1 && drawCalls <= 40 && loadMs <= 250 && textureMiB <= 48; }
};

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Costs measure(const std::string& scene, const std::string& shots) {
    // Coming from an empty scene, the load finds none of its pictures in memory.
    Playtest game({.scene = "Empty", .baby = Config::BABY_TYPE::girl_1y, .prepare = [] {
                       Catalogue::current().addScene("Empty", [](Node&) {});
                   }});
    game.draw();
    const auto open = [&] {
        for (const auto load = scenes::load(scene); !load->isDone;) game.step();
        game.engine().loadTextures();
    };
    Costs costs{.loadMs = millisecondsOf(open)};

    std::vector<double> steps;
    RandomPlayer player(game, 1);
    player.restlessness = 0;
    player.step = [&] {
        const double took = millisecondsOf([&] { game.step(); });
        if (scenes::activeName() != scene) return;
        steps.push_back(took);
        if (steps.size() % 120 != 30) return;
        costs.drawCalls = std::max(costs.drawCalls, game.draw());
        costs.textureMiB = std::max(costs.textureMiB, double(textureBytes()) / (1 << 20));
        if (!shots.empty() && steps.size() % 600 == 390)
            game.shot(fmt::format("{}/{}-{}.png", shots, scene, steps.size() / 600));
    };
    // The first scenes move on by themselves, so the gestures are counted too.
    for (int gestures = 0; steps.size() < framesMeasured && gestures < 300; ++gestures) {
        if (scenes::activeName() != scene) open();
        player.act();
    }
    std::sort(steps.begin(), steps.end());
    if (!steps.empty()) costs.stepMs = steps[steps.size() * 99 / 100];
    return costs;
}

std::vector<std::string> allScenes() {
    const Engine engine({});
    prepareGame();
    return Catalogue::current().sceneNames();
}

} // namespace

int main(int argc, char** argv) try {
    std::string only, shots;
    EngineOptions unused;
    CommandLine commandLine(unused);
    commandLine.option("--scene", [&](const std::string& text) { only = text; });
    commandLine.option("--shots", [&](const std::string& text) { shots = text; });
    commandLine.parse({argv + 1, argv + argc});

    fmt::print("| {:<20} | step p99 ms | draw calls | load ms | textures MiB |\n|---|--:|--:|--:|--:|\n", "scene");
    for (const std::string& scene : only.empty() ? allScenes() : std::vector{only}) {
        const Costs costs = measure(scene, shots);
        fmt::print("| {:<20} | {:11.3f} | {:10} | {:7.0f} | {:12.1f} |{}\n", scene, costs.stepMs, costs.drawCalls,
                   costs.loadMs, costs.textureMiB, costs.withinBudget() ? "" : " over budget");
        std::fflush(stdout);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\nUsage: bench [--scene NAME] [--shots FOLDER]\n", error.what());
    return 2;
}
