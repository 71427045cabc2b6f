#pragma once

#include <memory>
#include <string>

#include "engine/graphics/texture.h"

struct SDL_Window;

namespace nursery {

class GlBatch;

/// A window and the means to draw the current run into it. A process has one at a time.
class Display {
public:
    enum class Mode { Window, Fullscreen, Offscreen };

    /// Throws std::runtime_error with the reason when there is no display or no OpenGL ES 3.
    Display(const std::string& title, Vec2 size, Mode mode);
    ~Display();

    /// The open display. Without one, it opens one offscreen that lasts as long as the process.
    static Display& current();

    /// The window's size in pixels, and in the points in which the system gives mouse positions.
    Vec2 pixelSize() const;
    Vec2 pointSize() const;

    /// Draws the frame and shows it.
    void present();
    /// Draws the frame offscreen, at the size of `screen::windowSize`, and waits until it is done.
    void drawOffscreen();
    /// The same, giving the picture.
    TexturePtr capture();

    /// Of the frame drawn last.
    int drawCalls() const { return drawCalls_; }

private:
    void drawFrame();
    void bindOffscreenTarget();
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GlBatch> batch_;
    int drawCalls_ = 0;

    unsigned framebuffer_ = 0, colorBuffer_ = 0, stencilBuffer_ = 0;
    Vec2 offscreenSize_{0};
};

} // namespace nursery
