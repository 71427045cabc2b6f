/*
 * Measures the cost of scenes in a real window, against a floor program that draws a single
 * picture. reportWindows runs `floor` and `bench` as separate processes, one after the other, so
 * that neither shares processor time or memory with the measurement of the other. measure() reads
 * their figures back from a line of text, and the medians over the rounds go into a table.
 * playInWindow does the playing: it paces a random player by the clock, presents each frame, and
 * has a FrameMeter print the result.
 */
#include "bench/window_costs.h"

#include <SDL_events.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>

#include "bench/frame_meter.h"
#include "bench/scene_costs.h"
#include "engine/graphics/display.h"
#include "engine/loop/pacer.h"
#include "engine/scene/scenes.h"
#include "foundations/loading/game_scene_manager.h"
#include "playtest/random_player.h"

namespace nursery::bench {
namespace {

namespace fs = std::filesystem;

/// Until the scene has faded in and the driver has compiled what it needs.
constexpr double warmUpSeconds = 2;

// Sorts its own copy. An even count gives the mean of the middle two: 1, 2, 4 and 9 give 3.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

/// Runs a program that measures itself, and reads its last line.
WindowCosts measure(const std::string& command) {
    // The command goes through a shell, which is why the callers put paths and scene names in
    // single quotes.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start " + command);
    WindowCosts costs;
    // A line that does not begin with "cores" changes nothing, so other output may come before the
    // figures. If several lines match, the last one wins.
    for (std::array<char, 512> line{}; std::fgets(line.data(), line.size(), pipe);)
        std::sscanf(line.data(), "cores %lf shown %lf late %lf", &costs.cores, &costs.framesShown, &costs.late);
    // Cores still at 0 mean that no figures were read. Refusing them here also keeps the ratio to
    // the floor from dividing by zero.
    if (pclose(pipe) != 0 || costs.cores == 0) throw std::runtime_error("this has failed: " + command);
    return costs;
}

// Drops fractions, so 1280 by 720 becomes "1280x720", the form that --size takes.
std::string sizeText(Vec2 size) {
    return fmt::format("{}x{}", int(size.x), int(size.y));
}

/// Several rounds of one scene at one size, each beside the floor's.
struct Rounds {
    // The lists grow together, so the same index in each is the same round.
    std::vector<double> cores, floorCores, ratios, framesShown, late;
};

} // namespace

void playInWindow(const std::string& scene, Vec2 size, double seconds) {
    Display display("Little Nursery", size, Display::Mode::Window);
    // The game gets the size that the window really has in pixels, which may differ from the size
    // asked for. The display therefore has to come first.
    Playtest game({.scene = scene, .engine = {.size = display.pixelSize()}, .prepare = dressAllBabies});
    RandomPlayer player(game, 1);
    player.restlessness = 0;

    FrameMeter meter;
    meter.start();
    bool measuring = false;
    // As the game's own loop does it.
    Pacer pacer(Pacer::Clock::now());
    // The player calls this for each frame of a gesture, so all pacing, presenting and measuring
    // happens inside act().
    player.step = [&] {
        std::this_thread::sleep_until(pacer.due());
        // Empties the window's event queue without using the events.
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        // The game advances once per pass, however many steps are due. With 3 due, the meter is
        // told of the 2 others.
        const int steps = pacer.takeSteps(Pacer::Clock::now());
        game.step();
        meter.frame(display.present(), steps - 1);
        // Starts the meter afresh after the warm-up, so `seconds` counts from here. The flag lets
        // this happen once.
        if (!measuring && meter.elapsed() >= warmUpSeconds) {
            measuring = true;
            meter.start();
        }
    };
    // The time is looked at between gestures, so a run may last a little longer than asked.
    for (bool asked = false; !measuring || meter.elapsed() < seconds;) {
        player.act();
        // Some scenes move on by themselves.
        if (scenes::activeName() == scene) {
            asked = false;
        } else if (!std::exchange(asked, true)) {
            // Asks once for each departure, as exchange() sets the flag and gives its old value.
            // Asking again with each gesture would start the load anew while it is still under
            // way.
            GameSceneManager::instance().LoadNextScene(scene);
        }
    }
    meter.print();
}

void reportWindows(const std::vector<std::string>& scenes, const std::vector<Vec2>& sizes, int rounds, double seconds) {
    // Both programs are looked for beside this one, whatever the working directory is.
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    const std::string floor = (folder / "floor").string(), bench = (folder / "bench").string();
    fmt::print("In a window, {} rounds of {:.0f} s, medians; \"ratio\" is to the floor's cores just before:\n\n",
               rounds, seconds);
    fmt::print("| {:<20} | {:>9} | {:>10} | {:>11} | {:>5} | {:>8} | {:>6} |\n", "scene", "size", "game cores",
               "floor cores", "ratio", "frames/s", "late %");
    fmt::print("|---|--:|--:|--:|--:|--:|--:|\n");
    for (const Vec2 size : sizes) {
        std::map<std::string, Rounds> results;
        for (int round = 0; round < rounds; ++round) {
            // The floor just before each scene, as what the machine's other work and its clocks make of a core
            // changes from one minute to the next.
            for (const std::string& scene : scenes) {
                const WindowCosts floorCosts =
                    measure(fmt::format("'{}' --size {} --seconds {}", floor, sizeText(size), seconds));
                const WindowCosts costs = measure(
                    fmt::format("'{}' --play '{}' --size {} --seconds {}", bench, scene, sizeText(size), seconds));
                Rounds& result = results[scene];
                result.cores.push_back(costs.cores);
                result.floorCores.push_back(floorCosts.cores);
                // The ratio is taken within a round, and the median over those. Game cores of 0.3,
                // 0.6 and 0.5 on floors of 0.2, 0.4 and 0.25 give 1.5, 1.5 and 2, so 1.5, where
                // the medians divided would give 2.
                result.ratios.push_back(costs.cores / floorCosts.cores);
                result.framesShown.push_back(costs.framesShown);
                result.late.push_back(costs.late * 100);
            }
        }
        // Goes by the caller's list, as the map would put the rows in order of name.
        for (const std::string& scene : scenes) {
            const Rounds& result = results[scene];
            fmt::print("| {:<20} | {:>9} | {:10.2f} | {:11.2f} | {:5.2f} | {:8.1f} | {:6.1f} |\n", scene,
                       sizeText(size), median(result.cores), median(result.floorCores), median(result.ratios),
                       median(result.framesShown), median(result.late));
        }
        // Shows the rows of a size as soon as they are known, even into a file or pipe. Three
        // rounds of 10 scenes at 5 s take over 5 minutes a size.
        std::fflush(stdout);
    }
    fmt::print("\n");
}

} // namespace nursery::bench
