#include <fmt/core.h>

#include <future>
#include <random>

#include "app/game_window.h"
#include "engine/online/device.h"
#include "engine/storage/content.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/folder_lock.h"
#include "scenes/game.h"

using namespace nursery;

namespace {

constexpr const char* usage = R"(Little Nursery: feed, bathe, dress, bed and play with four babies.

Usage: nursery [OPTION]...
  --fullscreen       fill the screen
  --size WxH         the size of the window (1334x750)
  --data-dir DIR     where settings and saved pictures are kept
  --deployment FILE  the addresses and links of online services; without it the game stays offline
  --help             show this text
  --version          show the version
)";

constexpr const char* title = "Little Nursery";

/// Says why the game does not play, also to a parent who started it from an icon and has no terminal to read.
int stop(const std::string& reason) {
    fmt::print(stderr, "nursery: {}\n", reason);
    device::showMessage(title, fmt::format("{} cannot start:\n{}", title, reason));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    EngineOptions options{.seed = std::random_device()(), .headless = false};
    bool fullscreen = false, help = false, version = false;
    try {
        CommandLine commandLine(options);
        commandLine.flag("--fullscreen", fullscreen);
        commandLine.flag("--help", help);
        commandLine.flag("--version", version);
        commandLine.parse({argv + 1, argv + argc});
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "nursery: {}\nTry \"nursery --help\".\n", error.what());
        return 2;
    }
    if (help) {
        fmt::print("{}", usage);
        return 0;
    }
    if (version) {
        fmt::print("nursery {}\n", NURSERY_VERSION);
        return 0;
    }

    try {
        if (options.dataFolder.empty()) options.dataFolder = dataFolder::defaultLocation();
        // Two copies would each save over the other's settings.
        if (!dataFolder::claim(options.dataFolder))
            return stop(fmt::format("another copy is open on {}", options.dataFolder.string()));
        // While the graphics driver loads. The engine then finds the content open, or tries again and says why not.
        auto opening = std::async(std::launch::async, [] { content::open(content::locate()); });
        Display display(title, options.size, fullscreen ? Display::Mode::Fullscreen : Display::Mode::Window);
        opening.wait();
        options.size = display.pixelSize();
        Engine engine(options);
        prepareGame();
        startGame();
        GameWindow(display, engine).run();
    } catch (const std::exception& error) {
        return stop(error.what());
    }
}
