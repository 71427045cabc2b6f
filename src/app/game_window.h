#pragma once

#include <SDL_events.h>

#include <string>

#include "engine/graphics/display.h"
#include "engine/loop/engine.h"
#include "engine/loop/pacer.h"

namespace nursery {

/// Plays a run in a window: hands it the player's touches, and steps and draws it in time with the clock.
class GameWindow {
public:
    GameWindow(Display& display, Engine& engine) : display_(display), engine_(engine) {}

    /// Returns when the player closes the window. In a browser it never returns, and the page plays on.
    void run();

private:
    /// One pass of the loop: the events that came, the steps that are due, and the picture.
    void frame();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    Vec2 pixelOfPoint(int x, int y) const;

    Display& display_;
    Engine& engine_;
    Pacer pacer_{Pacer::Clock::now()};
    std::string shown_;
    bool closed_ = false;
};

} // namespace nursery
