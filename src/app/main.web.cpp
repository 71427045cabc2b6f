#include <emscripten.h>
#include <fmt/core.h>

#include <cstdlib>
#include <cstring>
#include <random>

#include "app/game_window.h"
#include "engine/storage/data_folder.h"
#include "playtest/state.h"
#include "scenes/game.h"

using namespace nursery;

// The page's own copy of the game's state, for tests: the same JSON as playtest's "state". The caller frees it.
extern "C" EMSCRIPTEN_KEEPALIVE char* nursery_state() {
    return strdup(gameState().dump().c_str());
}

// The page has unpacked the first package of the content into /content, and read the data folder from IndexedDB into
// /data.
int main() {
    try {
        const Vec2 size(EM_ASM_INT(return window.innerWidth), EM_ASM_INT(return window.innerHeight));
        static Display display("Little Nursery", size, Display::Mode::Window);
        EngineOptions options{.seed = std::random_device()(), .headless = false};
        options.size = display.pixelSize();
        options.dataFolder = "/data";
        static Engine engine(options);
        prepareGame();
        startGame();
        static GameWindow window(display, engine);
        EM_ASM(if (Module.onGameStarted) Module.onGameStarted());
        window.run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "nursery: {}\n", error.what());
        EM_ASM(
            {
                if (Module.onGameFailed) Module.onGameFailed(UTF8ToString($0));
            },
            error.what());
        return 1;
    }
}
