/*
 * Runs the chosen measurements in a fixed order: a table of scenes, the start-up and memory of the
 * whole program, then real windows. The environment is set before any of them, so that they and a
 * child process share the same drivers. A hidden option plays one scene in a window and ends
 * there. An exception that reaches main prints its message with the usage and gives exit status 2.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "bench/scene_costs.h"
#include "bench/whole_program.h"
#include "bench/window_costs.h"
#include "engine/loop/engine.h"
#include "engine/scene/catalogue.h"
#include "scenes/game.h"

using namespace nursery;

namespace {

// The defaults in brackets repeat values set in main, so the two must change together.
constexpr const char* usage = R"(Usage: bench [OPTION]...
Measures what the game costs on software GL, scene by scene, and prints it as tables.

  --scene NAME     only this scene
  --size WxH       only this size: for the table (1334x750) and the windows (1334x750 and 1920x1080)
  --shots FOLDER   also write some of the table's frames into FOLDER
  --rounds N       how often the windows are measured, each time beside the floor program (3)
  --seconds N      how long each window is measured (4)
  --no-table       leave out the table of each scene's logic, loads and textures
  --no-program     leave out the start-up and memory of the whole program
  --no-windows     leave out the game and the floor program in real windows
  --help           show this text

Without a display, the windows are left out. A scene alone gives only its table and its windows.
)";

std::vector<std::string> allScenes() {
    // The engine is made before the game is prepared and stays alive until the returned list has
    // been built.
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
        // Each row appears as soon as it is measured, even when the output goes to a file or pipe.
        std::fflush(stdout);
    }
    fmt::print("\n");
}

} // namespace

int main(int argc, char** argv) try {
    std::string only, shots, played;
    bool noTable = false, noProgram = false, noWindows = false, help = false;
    int rounds = 3;
    double seconds = 4;
    EngineOptions options;
    // Stays empty unless given, because the fallbacks differ: the table uses the engine's own size
    // and the windows use two sizes.
    std::optional<Vec2> size;
    CommandLine commandLine(options);
    commandLine.option("--scene", [&](const std::string& text) { only = text; });
    commandLine.option("--size", [&](const std::string& text) { size = parseSize(text); });
    commandLine.option("--shots", [&](const std::string& text) { shots = text; });
    // A value of 0 becomes 1, so at least one round is asked for.
    commandLine.option("--rounds", [&](const std::string& text) { rounds = std::max(1, std::stoi(text)); });
    commandLine.option("--seconds", [&](const std::string& text) { seconds = std::max(1.0, std::stod(text)); });
    // One window of the game, for the benchmark's own measurements.
    commandLine.option("--play", [&](const std::string& text) { played = text; });
    commandLine.flag("--no-table", noTable);
    commandLine.flag("--no-program", noProgram);
    commandLine.flag("--no-windows", noWindows);
    commandLine.flag("--help", help);
    // Comes after the options are registered, and skips the program's own name.
    commandLine.parse({argv + 1, argv + argc});
    if (help) {
        fmt::print("{}", usage);
        return 0;
    }

    // The final 1 replaces a value already set by the caller. This must precede allScenes, which
    // makes the first engine.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "offscreen", 1);
    // Without a display the windows are dropped quietly, whatever was asked for.
    noWindows = noWindows || !std::getenv("DISPLAY");

    // Handled before the scenes are listed, so no other engine is made here in the process that
    // plays.
    if (!played.empty()) {
        bench::playInWindow(played, size.value_or(options.size), seconds);
        return 0;
    }
    const std::vector<std::string> scenes = only.empty() ? allScenes() : std::vector{only};
    // A shot is written only into a folder that is there, so the folder asked for is made first.
    std::error_code ignored;
    // A failure is put into the error code instead of being thrown, so the measurements still run.
    if (!shots.empty()) std::filesystem::create_directories(shots, ignored);
    if (!noTable) printTable(scenes, size.value_or(options.size), shots);
    // Without a table this process can measure the program itself. The child started below also
    // takes this branch, since it is given --no-table, and so does not fork again.
    if (!noProgram && only.empty() && noTable) {
        bench::reportStart();
        std::fflush(stdout);
        bench::reportTour(scenes);
        std::fflush(stdout);
    } else if (!noProgram && only.empty()) {
        // The memory that the table has used must not count, so the program is measured by a fresh process.
        std::fflush(stdout);
        // The output was flushed first, or the table could appear after the child's report when
        // written to a file.
        if (fork() == 0) {
            // Runs this same executable again with fresh memory; it inherits the environment set
            // above.
            execl("/proc/self/exe", "bench", "--no-table", "--no-windows", nullptr);
            // Reached only when execl fails. It leaves without running the exit handlers copied
            // from the parent.
            std::_Exit(127);
        }
        int status = 0;
        // Waiting keeps the child's work from disturbing the window measurements that follow.
        wait(&status);
    }
    if (!noWindows) {
        // A given size replaces both default sizes.
        const std::vector<Vec2> sizes = size ? std::vector{*size} : std::vector<Vec2>{{1334, 750}, {1920, 1080}};
        bench::reportWindows(scenes, sizes, rounds, seconds);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n{}", error.what(), usage);
    return 2;
}
