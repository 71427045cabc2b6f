#pragma once

#include <SDL_events.h>

#include "engine/graphics/display.h"
#include "engine/loop/engine.h"

namespace nursery {

/// Plays a run in a window: hands it the player's touches, and steps and draws it in time with the clock.
class GameWindow {
public:
    GameWindow(Display& display, Engine& engine) : display_(display), engine_(engine) {}

    /// Returns when the player closes the window.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    Vec2 pixelOfPoint(int x, int y) const;

    Display& display_;
    Engine& engine_;
    bool closed_ = false;
};

} // namespace nursery
