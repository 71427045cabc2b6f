#include "app/game_window.h"

#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scenes.h"

namespace nursery {

void GameWindow::frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    screen::resize(display_.pixelSize());
    for (int steps = pacer_.takeSteps(Pacer::Clock::now()); steps > 0; --steps) engine_.step();
    if (engine_.isPaused() || scenes::activeName().empty()) return;
    display_.present();
    if (shown_ != scenes::activeName()) {
        shown_ = scenes::activeName();
        logger::debug("Showing \"{}\"", shown_);
    }
}

void GameWindow::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            engine_.setPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                engine_.fingerMove(pointer::mouse, pixelOfPoint(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger);
            break;
        default:
            break;
    }
}

void GameWindow::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // At once, for the touches that follow in the queue.
            screen::resize(display_.pixelSize());
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // The system may have lost what the window showed.
            display_.invalidate();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            pointer::cancel();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            engine_.setPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine_.setPaused(false);
            break;
        default:
            break;
    }
}

void GameWindow::handleButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_PRESSED) {
        engine_.fingerDown(pointer::mouse, pixelOfPoint(event.x, event.y));
    } else {
        engine_.fingerUp(pointer::mouse);
    }
}

void GameWindow::handleFinger(const SDL_TouchFingerEvent& event) {
    // A finger on a touchpad is not on the picture; it moves the mouse.
    if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 pixel = Vec2(event.x, event.y) * display_.pixelSize();
    if (event.type == SDL_FINGERDOWN) {
        engine_.fingerDown(event.fingerId, pixel);
        return;
    }
    engine_.fingerMove(event.fingerId, pixel);
    if (event.type == SDL_FINGERUP) engine_.fingerUp(event.fingerId);
}

Vec2 GameWindow::pixelOfPoint(int x, int y) const {
    return Vec2(x, y) * display_.pixelSize() / glm::max(display_.pointSize(), Vec2(1));
}

} // namespace nursery
