#include <GLES3/gl3.h>
#include <emscripten.h>
#include <fmt/core.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "app/game_window.h"
#include "engine/storage/data_folder.h"
#include "playtest/state.h"
#include "scenes/game.h"

using namespace nursery;

// The page's own copy of the game's state, for tests: the same JSON as playtest's "state". The caller frees it.
extern "C" EMSCRIPTEN_KEEPALIVE char* nursery_state() {
    return strdup(gameState().dump().c_str());
}

// For tests: the bytes of what the canvas shows, as the frames before have left it, that differ from drawing the
// current frame whole. Called between frames, so that both are of the same moment; the canvas has no alpha to compare.
extern "C" EMSCRIPTEN_KEEPALIVE int nursery_canvas_unlike_whole() {
    Display& display = Display::current();
    const Vec2 size = display.pixelSize();
    std::vector<unsigned char> shown(std::size_t(size.x * size.y) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, GLsizei(size.x), GLsizei(size.y), GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
    const TexturePtr whole = display.capture(Display::Redraw::Whole);
    const auto& drawn = whole->editPixels();
    if (drawn.size() != shown.size()) return -1;
    int unlike = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) unlike += i % 4 != 3 && std::abs(int(shown[i]) - int(drawn[i])) > 1;
    return unlike;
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
