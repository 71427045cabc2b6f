#include "engine/graphics/display.h"

#include <fmt/core.h>

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>

#include "engine/base/heap.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_pass.h"
#include "engine/graphics/gl_batch.h"
#include "engine/graphics/texture_memory.h"

namespace nursery {
namespace {

Display* opened = nullptr;

void require(bool done, std::string_view problem) {
    if (!done) throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

void startVideo(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the events into which SDL would turn an interrupt.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "there is no display");
    // Where it finds no display, SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy"))
        throw std::runtime_error("there is no display to open a window on");
}

Uint32 windowFlags(Display::Mode mode) {
    if (mode == Display::Mode::Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    return SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
           (mode == Display::Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void allocate(GLuint buffer, GLenum format, GLenum attachment, Vec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, GLsizei(size.x), GLsizei(size.y));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

} // namespace

Display::Display(const std::string& title, Vec2 size, Mode mode) {
    if (opened) throw std::logic_error("two displays at once");
    heap::configure();
    try {
        startVideo(mode == Mode::Offscreen);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
            SDL_GL_SetAttribute(bits, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                                   int(size.y), windowFlags(mode));
        require(window_, "cannot open a window");
        context_ = SDL_GL_CreateContext(window_);
        require(context_, "OpenGL ES 3 is not available");
        SDL_GL_SetSwapInterval(1);
        batch_ = std::make_unique<GlBatch>();
    } catch (...) {
        close();
        throw;
    }
    opened = this;
}

Display::~Display() {
    close();
}

void Display::close() {
    textureMemory::unloadAll();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    opened = nullptr;
}

Display& Display::current() {
    return opened ? *opened : *new Display("", Vec2(1), Mode::Offscreen);
}

Vec2 Display::pixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

Vec2 Display::pointSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

void Display::present() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    drawFrame();
    // Without a display the swap does nothing, and frames would pile up undrawn.
    glFlush();
    SDL_GL_SwapWindow(window_);
}

void Display::drawOffscreen() {
    bindOffscreenTarget();
    drawFrame();
    glFinish();
}

TexturePtr Display::capture() {
    drawOffscreen();
    TexturePtr picture = Texture::create(int(offscreenSize_.x), int(offscreenSize_.y));
    glReadPixels(0, 0, picture->width(), picture->height(), GL_RGBA, GL_UNSIGNED_BYTE, picture->editPixels().data());
    return picture;
}

void Display::drawFrame() {
    const Camera& camera = Camera::main();
    batch_->begin(screen::viewport(), camera.view(), camera.background);
    drawRenderers(*batch_);
    drawCalls_ = batch_->end();
    textureMemory::endFrame();
}

void Display::bindOffscreenTarget() {
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &colorBuffer_);
        glGenRenderbuffers(1, &stencilBuffer_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (offscreenSize_ != screen::windowSize()) {
        offscreenSize_ = screen::windowSize();
        allocate(colorBuffer_, GL_RGBA8, GL_COLOR_ATTACHMENT0, offscreenSize_);
        allocate(stencilBuffer_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, offscreenSize_);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("cannot draw offscreen at this size");
}

} // namespace nursery
