#include <emscripten.h>

#include "app/game_window.h"

namespace nursery {

// The browser calls for each frame that it shows; the steps are the same 1/60 s as on the desktop, as many as are due.
// A hidden page gets no calls. The call never returns: the page goes on until it is closed.
void GameWindow::run() {
    pacer_ = Pacer(Pacer::Clock::now());
    emscripten_set_main_loop_arg(
        [](void* window) {
            auto& self = *static_cast<GameWindow*>(window);
            if (!self.engine_.isPaused()) {
                self.frame();
                return;
            }
            SDL_Event event;
            while (SDL_PollEvent(&event)) self.handle(event);
            self.pacer_ = Pacer(Pacer::Clock::now());
        },
        this, 0, true);
}

} // namespace nursery
