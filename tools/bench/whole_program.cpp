/*
 * Measures the game as a whole process, from the outside for its start and from the inside for a
 * long tour of scenes. reportStart launches `nursery` five times through RunningGame, follows its
 * log to know when a picture is up, and reads its processor time and memory from the kernel.
 * reportTour instead plays in this process and notes its resident memory after each scene change,
 * to tell growth from caches that are filling. Both print their figures with a note when a budget
 * is exceeded.
 */
#include "bench/whole_program.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <numeric>

#include "bench/scene_costs.h"
#include "bench/stopwatch.h"
#include "engine/audio/audio.h"
#include "engine/graphics/display.h"
#include "engine/scene/scenes.h"
#include "foundations/config/config.h"
#include "foundations/loading/game_scene_manager.h"
#include "playtest/random_player.h"

namespace nursery::bench {
namespace {

namespace fs = std::filesystem;

constexpr int sceneChanges = 200;

const char* verdict(bool withinBudget) {
    return withinBudget ? "" : ": over budget";
}

/// A figure of a process's status, such as "VmRSS:".
double statusMiB(pid_t process, std::string_view field) {
    // The kernel gives these figures in kB, so "VmRSS:  204800 kB" becomes 200 MiB; stod skips the
    // blanks and stops at the unit. A process that is gone has no such file, which ends in the
    // throw below.
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    throw std::runtime_error("cannot read the memory of a process");
}

/// `nursery` on a fresh data folder, with its log in a pipe.
class RunningGame {
public:
    // `env` sets the log variable and then turns into `nursery` by exec, so process_ is the game's
    // own id, for signals as well as for its clock and memory.
    RunningGame() {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        std::vector<std::string> words{"env", "NURSERY_LOG=1",
                                       fs::read_symlink("/proc/self/exe").replace_filename("nursery"), "--data-dir",
                                       data_};
        // These point into the strings of `words`, which must stay unchanged until the spawn. The
        // list has to end in a null pointer.
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const int error = posix_spawnp(&process_, "env", &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // Only the child may hold the writing end now. With a copy open here, the log would never
        // reach its end when the game dies, and waitForLine would hang.
        close(ends[1]);
        // This tells of a failure to start `env`. If `env` then finds no `nursery`, it exits, and
        // waitForLine meets the end of the log.
        if (error) throw std::runtime_error("cannot start nursery");
        log_ = fdopen(ends[0], "r");
    }

    // The wait both reaps the process and makes sure that it no longer writes when its data folder
    // is removed.
    ~RunningGame() {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
        std::fclose(log_);
        std::error_code ignored;
        fs::remove_all(data_, ignored);
    }

    // Reads on from where the last call stopped, so texts must be awaited in the order in which
    // they are logged. It blocks until a line comes or the log ends.
    void waitForLine(std::string_view text) const {
        for (std::array<char, 256> line{}; std::fgets(line.data(), line.size(), log_);)
            if (std::string_view(line.data()).find(text) != text.npos) return;
        throw std::runtime_error(fmt::format("nursery has ended without \"{}\"", text));
    }

    // The clock of another process, which counts the time of all its threads since it began.
    double processorMs() const {
        clockid_t clock{};
        timespec used{};
        if (clock_getcpuclockid(process_, &clock) != 0 || clock_gettime(clock, &used) != 0)
            throw std::runtime_error("cannot read the processor time of nursery");
        return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
    }

    double peakMiB() const { return statusMiB(process_, "VmHWM:"); }

private:
    // The process id keeps two benchmarks at the same time apart. Runs within one benchmark share
    // the name, but each removes the folder before the next begins.
    std::string data_ = fs::temp_directory_path() / fmt::format("nursery-bench-{}", getpid());
    pid_t process_ = 0;
    std::FILE* log_ = nullptr;
};

} // namespace

void reportStart() {
    std::vector<double> times;
    double peakMiB = 0, processorMs = 1e9;
    for (int run = 0; run < 5; ++run) {
        std::optional<RunningGame> game;
        // The optional lets the launch happen within the timed work while the game lives on after
        // it, until the end of this round.
        times.push_back(millisecondsOf(CLOCK_MONOTONIC, [&] { game.emplace().waitForLine("Showing"); }));
        processorMs = std::min(processorMs, game->processorMs());
        // One run is enough for the memory; the others serve the times alone.
        if (run > 0) continue;
        game->waitForLine("Showing \"Home\"");
        // The peak is a high-water mark, so reading it later still includes all that was held
        // earlier.
        sleep(2);
        peakMiB = game->peakMiB();
    }
    const auto [best, worst] = std::minmax_element(times.begin(), times.end());
    fmt::print(
        "First picture of nursery: {:.0f} ms at best and {:.0f} ms at worst of 5 starts ({:.0f} CPU ms at best){}\n",
        *best, *worst, processorMs, verdict(*best <= 500));
    fmt::print("Resident, nursery up to the title: {:.0f} MiB at most{}\n", peakMiB, verdict(peakMiB <= 190));
}

void reportTour(const std::vector<std::string>& scenes) {
    Display display("Little Nursery", EngineOptions().size, Display::Mode::Window);
    Playtest game({.scene = scenes.front(), .prepare = dressAllBabies});
    audio::openDevice();
    RandomPlayer player(game, 1);
    player.restlessness = 0;

    std::vector<double> resident;
    for (std::size_t change = 0; change < sceneChanges; ++change) {
        const std::string& scene = scenes[change % scenes.size()];
        // The baby changes after each round of the scenes: with 10 scenes, changes 0 to 9 are
        // girl_3y, 10 to 19 girl_1y, and so on.
        Config::currBabyType = change / scenes.size() % 2 ? Config::BABY_TYPE::girl_1y : Config::BABY_TYPE::girl_3y;
        GameSceneManager::instance().LoadNextScene(scene);
        game.wait(0.25f);
        display.present();
        game.wait(0.5f);
        display.present();
        for (int gesture = 0; gesture < 8; ++gesture) player.act();
        display.present();
        resident.push_back(statusMiB(getpid(), "VmRSS:"));
    }

    // Two whole rounds each, so that both hold the same scenes and babies. The first two fill the caches.
    const auto span = std::min<std::ptrdiff_t>(2 * std::ssize(scenes), sceneChanges / 3);
    const auto meanFrom = [&](auto first) { return std::accumulate(first, first + span, 0.0) / double(span); };
    // With 20 scenes the span is 40, so changes 41 to 80 are held against 161 to 200. With 40
    // scenes a third of all changes caps it at 66, which keeps the two stretches from overlapping.
    const double early = meanFrom(resident.begin() + span), late = meanFrom(resident.end() - span);
    // The kernel's own peak also catches what was held between the readings above.
    const double peakMiB = statusMiB(getpid(), "VmHWM:");
    fmt::print("Resident, over {} scene changes: {:.0f} MiB at most{}\n", sceneChanges, peakMiB,
               verdict(peakMiB <= 190));
    fmt::print("Growth: a mean of {:.1f} MiB in changes {} to {}, and of {:.1f} MiB in the last {}\n", early, span + 1,
               2 * span, late, span);
}

} // namespace nursery::bench
