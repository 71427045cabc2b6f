#include <fmt/core.h>

#include "playtest/soak.h"

using namespace nursery;

namespace {

constexpr const char* usage = R"(Usage: soak [--scene NAME] [--minutes N] [--seed N] [--runs N] [--data-dir DIR]
Plays at random, and reports faults and dead ends. Each run takes the next seed, which also chooses the baby and the
screen's size. The default is 4 runs of 10 minutes from start-up.
)";

} // namespace

int main(int argc, char** argv) try {
    PlaytestOptions options;
    float minutes = 10;
    int runs = 4;
    bool help = false;
    CommandLine commandLine(options.engine);
    commandLine.flag("--help", help);
    commandLine.option("--scene", [&](const std::string& text) { options.scene = text; });
    commandLine.option("--minutes", [&](const std::string& text) { minutes = std::stof(text); });
    commandLine.option("--seed", [&](const std::string& text) { options.engine.seed = std::stoull(text); });
    commandLine.option("--runs", [&](const std::string& text) { runs = std::stoi(text); });
    commandLine.parse({argv + 1, argv + argc});
    if (help) {
        fmt::print("{}", usage);
        return 0;
    }

    const Vec2 sizes[] = {{1334, 750}, {1024, 768}, {1560, 720}};
    std::map<std::string, int> changes;
    int problems = 0;
    for (int run = 0; run < runs; ++run, ++options.engine.seed) {
        options.baby = Config::BABY_TYPE(options.engine.seed % 4);
        options.engine.size = sizes[options.engine.seed % 3];
        const SoakReport report = soak(options, minutes * 60);
        for (const auto& [change, count] : report.changes) changes[change] += count;
        for (const std::string& problem : report.problems) fmt::print("seed {}: {}\n", options.engine.seed, problem);
        problems += int(report.problems.size());
    }
    for (const auto& [change, count] : changes) fmt::print("{:5} {}\n", count, change);
    fmt::print("{} minutes played, {} problems\n", minutes * float(runs), problems);
    return problems == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "soak: {}\n{}", error.what(), usage);
    return 2;
}
