#include <SDL_hints.h>

#include <thread>

#include "app/game_window.h"

namespace nursery {

void GameWindow::run() {
    // The touch that brings the window to the front counts in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    pacer_ = Pacer(Pacer::Clock::now());
    while (!closed_) {
        if (engine_.isPaused()) {
            SDL_Event event;
            if (SDL_WaitEvent(&event)) handle(event);
            pacer_ = Pacer(Pacer::Clock::now());
            continue;
        }
        std::this_thread::sleep_until(pacer_.due());
        frame();
    }
}

} // namespace nursery
