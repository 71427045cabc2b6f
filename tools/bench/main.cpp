#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>

#include "bench/scene_costs.h"
#include "bench/whole_program.h"
#include "engine/loop/engine.h"
#include "engine/scene/catalogue.h"
#include "scenes/game.h"

using namespace nursery;

namespace {

constexpr const char* usage = "Usage: bench [--scene NAME] [--size WxH] [--shots FOLDER] [--no-table] [--no-program]";

std::vector<std::string> allScenes() {
    const Engine engine({});
    prepareGame();
    return Catalogue::current().sceneNames();
}

void printTable(const std::vector<std::string>& scenes, Vec2 size, const std::string& shots) {
    fmt::print("| {:<20} | step p99 ms | draw calls | load ms | load CPU ms | textures MiB | frame CPU ms |\n",
               "scene");
    fmt::print("|---|--:|--:|--:|--:|--:|--:|\n");
    for (const std::string& scene : scenes) {
        const bench::SceneCosts costs = bench::measureScene(scene, size, shots);
        fmt::print("| {:<20} | {:11.3f} | {:10} | {:7.0f} | {:11.0f} | {:12.1f} | {:12.1f} |{}\n", scene, costs.stepMs,
                   costs.drawCalls, costs.loadMs, costs.loadCpuMs, costs.textureMiB, costs.frameMs,
                   costs.withinBudget() ? "" : " over budget");
        std::fflush(stdout);
    }
    fmt::print("\n");
}

} // namespace

int main(int argc, char** argv) try {
    std::string only, shots;
    bool noTable = false, noProgram = false;
    EngineOptions options;
    CommandLine commandLine(options);
    commandLine.option("--scene", [&](const std::string& text) { only = text; });
    commandLine.option("--shots", [&](const std::string& text) { shots = text; });
    commandLine.flag("--no-table", noTable);
    commandLine.flag("--no-program", noProgram);
    commandLine.parse({argv + 1, argv + argc});

    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "offscreen", 1);

    if (noTable) {
        bench::reportStart();
        std::fflush(stdout);
        bench::reportTour(allScenes());
        return 0;
    }
    printTable(only.empty() ? allScenes() : std::vector{only}, options.size, shots);
    if (noProgram || !only.empty()) return 0;
    // The memory that the table has used must not count.
    std::fflush(stdout);
    execl("/proc/self/exe", "bench", "--no-table", nullptr);
    throw std::runtime_error("cannot start again");
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n{}\n", error.what(), usage);
    return 2;
}
