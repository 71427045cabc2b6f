#include "engine/graphics/display.h"

#include <fmt/core.h>

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/base/heap.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/changed_areas.h"
#include "engine/graphics/draw_pass.h"
#include "engine/graphics/gl_batch.h"
#include "engine/graphics/quad.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/texture_memory.h"

namespace nursery {
namespace {

Display* opened = nullptr;

/// How long something must stay as it is to join the still layer: long enough that what moves now and then does not
/// have the layer drawn again each time.
constexpr int settledFrames = 10;
/// What the still layer must spare, against the pass over the changed areas that its copy is. Below that, what lies
/// beneath the moving pictures is drawn again instead; the layer itself costs memory and is drawn anew when it changes.
constexpr float leastSpared = 0.5f;
/// For how many frames a still layer that is not used keeps its pixels, so that one used now and then is not made anew
/// each time.
constexpr int framesKeptUnused = 60;

/// Mesa's software renderer draws with a thread for each of the machine's processors, and more threads cost more in
/// all than they spare, while each has time in hand: the window's tiles are shared among them, so each thread reads
/// more of the pictures afresh. So it gets a thread for each whole `pixelsForAThread` of the window, between two and
/// eight: two at 1334x750, where the title and the hub took 5 to 9 % less than with three and still showed 60 frames a
/// second with ten other processes spinning, and six at 1920x1080, where five came late now and then under that load
/// and six did not. A count of the player's own stays.
constexpr double pixelsForAThread = 340'000;
constexpr unsigned fewestThreads = 2, mostThreads = 8;

/// Gives the driver its threads while a display opens, where the player has not chosen a count, and then takes the
/// setting back: the driver reads it once, and the programs that the game starts, such as a browser, choose their own.
class SoftwareThreads {
public:
    /// `pixels` is the most that the window is opened with.
    explicit SoftwareThreads(double pixels) : chosen_(std::getenv(variable) != nullptr) {
        if (chosen_) return;
        const auto wanted = unsigned(std::floor(pixels / pixelsForAThread));
        const unsigned threads =
            std::min(std::clamp(wanted, fewestThreads, mostThreads), std::max(std::thread::hardware_concurrency(), 1u));
        setenv(variable, std::to_string(threads).c_str(), 1);
    }
    ~SoftwareThreads() {
        if (!chosen_) unsetenv(variable);
    }
    SoftwareThreads(const SoftwareThreads&) = delete;
    SoftwareThreads& operator=(const SoftwareThreads&) = delete;

private:
    static constexpr const char* variable = "LP_NUM_THREADS";
    bool chosen_;
};

/// The pixels of a window opened at `size`, or of the whole screen.
double windowPixels(Vec2 size, Display::Mode mode) {
    SDL_DisplayMode desktop{};
    if (mode == Display::Mode::Fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0)
        return double(desktop.w) * desktop.h;
    return double(size.x) * size.y;
}

void require(bool done, std::string_view problem) {
    if (!done) throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

void startVideo(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the events into which SDL would turn an interrupt.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // So that the driver can be asked the size of the surface.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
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
        // Before the window, whose drawing starts the driver, and until its context is made.
        const SoftwareThreads threads(windowPixels(size, mode));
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
        windowKeepsPixels_ = surface::keepPixels();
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
    // SDL gives the size that it has asked the system for, which a system without a window manager may never grant.
    if (const auto size = surface::size()) return *size;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

Vec2 Display::pointSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

bool Display::present() {
    bind(onScreen_, !windowKeepsPixels_);
    if (!drawFrame(onScreen_, Redraw::Changes)) return false;
    if (onScreen_.framebuffer) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        const GLint width = GLint(onScreen_.size.x), height = GLint(onScreen_.size.y);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Without a display the swap does nothing, and frames would pile up undrawn.
    glFlush();
    SDL_GL_SwapWindow(window_);
    return true;
}

void Display::drawOffscreen(Redraw redraw) {
    bind(offscreen_, true);
    drawFrame(offscreen_, redraw);
    glFinish();
}

TexturePtr Display::capture(Redraw redraw) {
    drawOffscreen(redraw);
    TexturePtr picture = Texture::create(int(offscreen_.size.x), int(offscreen_.size.y));
    glReadPixels(0, 0, picture->width(), picture->height(), GL_RGBA, GL_UNSIGNED_BYTE, picture->editPixels().data());
    return picture;
}

bool Display::Framing::operator==(const Framing& other) const {
    const auto same = [](const Rect& a, const Rect& b) { return a.min == b.min && a.max == b.max; };
    return same(viewport, other.viewport) && same(view, other.view) && background == other.background &&
           size == other.size;
}

bool Display::drawFrame(Target& target, Redraw redraw) {
    const Camera& camera = Camera::main();
    const Framing framing{screen::viewport(), camera.view(), camera.background, target.size};
    list_.begin(framing.viewport, framing.view, {redraw == Redraw::Changes, batch_->copyMargin()});
    drawRenderers(list_);
    if (redraw == Redraw::Changes) list_.hideCovered();
    std::vector<DrawList::Mark> marks = list_.marks();

    std::unordered_map<std::uint64_t, int> ages;
    for (const DrawList::Mark& mark : marks) {
        const auto before = target.ages.find(mark.key);
        ages[mark.key] = (before == target.ages.end() ? 0 : before->second) + 1;
    }
    target.ages = std::move(ages);

    const Rect whole{Vec2(0), target.size};
    const std::vector<Rect> areas = redraw == Redraw::Changes && target.kept && framing == target.framing
                                        ? changedAreas(target.marks, marks, intersection(framing.viewport, whole))
                                        : std::vector{whole};
    drawCalls_ = 0;
    if (areas.empty()) {
        list_.keepTextures();
    } else {
        drawAreas(target, framing, areas, redraw);
    }
    // What the list holds must not keep a picture from being let go of.
    list_.begin(framing.viewport, framing.view);
    target.marks = std::move(marks);
    target.framing = framing;
    target.kept = true;
    textureMemory::endFrame();
    return !areas.empty();
}

void Display::drawAreas(Target& target, const Framing& framing, const std::vector<Rect>& areas, Redraw redraw) {
    const bool layered = redraw == Redraw::Changes && drawStillLayer(target, framing, areas);
    // What moving pictures cover with opaque pixels needs no copy beneath.
    const std::vector<Rect> covers = layered ? list_.covers(DrawList::Layer::Moving) : std::vector<Rect>{};
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    for (const Rect& area : areas) {
        batch_->begin(framing.viewport, framing.view, layered ? std::nullopt : std::optional(framing.background), area,
                      redraw == Redraw::Whole);
        if (layered) batch_->copy(target.still->colorTexture, target.size, covers);
        list_.replay(*batch_, area, layered ? DrawList::Layer::Moving : DrawList::Layer::All);
        drawCalls_ += batch_->end();
    }
}

bool Display::drawStillLayer(Target& target, const Framing& framing, const std::vector<Rect>& areas) {
    list_.settle([&](std::uint64_t key) { return target.ages[key] > settledFrames; });
    std::vector<DrawList::Mark> still = list_.marks(DrawList::Layer::Still);
    float copied = 0;
    for (const Rect& area : areas) copied += areaOf(area);
    const float spared = list_.stillCost(areas);
    if (spared < copied * leastSpared) {
        if (target.still && ++target.still->framesUnused > framesKeptUnused) {
            release(*target.still);
            target.still.reset();
        } else if (target.still) {
            target.still->kept = false;
        }
        return false;
    }

    if (!target.still) {
        target.still = std::make_unique<Target>();
        glGenTextures(1, &target.still->colorTexture);
    }
    Target& layer = *target.still;
    layer.framesUnused = 0;
    bind(layer, true);
    const Rect whole{Vec2(0), layer.size};
    const std::vector<Rect> changes = layer.kept && framing == layer.framing
                                          ? changedAreas(layer.marks, still, intersection(framing.viewport, whole))
                                          : std::vector{whole};
    for (const Rect& area : changes) {
        batch_->begin(framing.viewport, framing.view, framing.background, area);
        list_.replay(*batch_, area, DrawList::Layer::Still);
        drawCalls_ += batch_->end();
    }
    layer.marks = std::move(still);
    layer.framing = framing;
    layer.kept = true;
    return true;
}

void Display::release(Target& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.colorTexture);
    glDeleteRenderbuffers(1, &target.colorBuffer);
    glDeleteRenderbuffers(1, &target.stencilBuffer);
}

void Display::bind(Target& target, bool ownPixels) {
    if (ownPixels && !target.framebuffer) {
        glGenFramebuffers(1, &target.framebuffer);
        // A still layer's pixels are a texture, and it needs no stencil, as nothing masked is ever in it.
        if (!target.colorTexture) {
            glGenRenderbuffers(1, &target.colorBuffer);
            glGenRenderbuffers(1, &target.stencilBuffer);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    if (target.size == screen::windowSize()) return;
    target.size = screen::windowSize();
    target.kept = false;
    if (!target.framebuffer) return;
    if (target.colorTexture) {
        glBindTexture(GL_TEXTURE_2D, target.colorTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(target.size.x), GLsizei(target.size.y), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colorTexture, 0);
    } else {
        allocate(target.colorBuffer, GL_RGBA8, GL_COLOR_ATTACHMENT0, target.size);
    }
    if (target.stencilBuffer) allocate(target.stencilBuffer, GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT, target.size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("cannot draw offscreen at this size");
}

} // namespace nursery
