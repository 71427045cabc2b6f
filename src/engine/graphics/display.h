#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/graphics/draw_list.h"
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

    /// How much of a frame is drawn: what has changed since the frame before, or everything, plainly, to check that the
    /// shortcuts give the same pixels.
    enum class Redraw { Changes, Whole };

    /// Draws the frame and shows it. False when nothing has changed, and so nothing was drawn or shown again.
    bool present();
    /// Draws the frame offscreen, at the size of `screen::windowSize`, and waits until it is done.
    void drawOffscreen(Redraw redraw = Redraw::Changes);
    /// The same, giving the picture.
    TexturePtr capture(Redraw redraw = Redraw::Changes);
    /// Has the next frame drawn whole and shown: where the picture kept from the last one may have been lost.
    void invalidate() { onScreen_.kept = offscreen_.kept = false; }

    /// Of the frame drawn last, which is none where nothing has changed.
    int drawCalls() const { return drawCalls_; }

private:
    /// What, beside the commands, decides every pixel of a frame.
    struct Framing {
        Rect viewport, view;
        Color background;
        Vec2 size{0};

        bool operator==(const Framing& other) const;
    };

    /// Pixels that frames are drawn into, and what they hold.
    struct Target {
        /// 0 for the window's own.
        unsigned framebuffer = 0, colorBuffer = 0, stencilBuffer = 0;
        /// Where its pixels are read as a texture, the texture that holds them in place of `colorBuffer`.
        unsigned colorTexture = 0;
        Vec2 size{0};
        /// Whether it holds the frame that `framing` and `marks` describe.
        bool kept = false;
        Framing framing;
        std::vector<DrawList::Mark> marks;
        /// Of a frame's target: what has not changed for a while, beneath all that has, drawn in pixels of its own.
        /// A changed area is then a copy of these and what is drawn over them.
        std::unique_ptr<Target> still;
        /// For how many frames in a row each key has been drawn.
        std::unordered_map<std::uint64_t, int> ages;
        /// Of a still layer: for how many frames in a row it has not been used.
        int framesUnused = 0;
    };

    /// Binds a target of `screen::windowSize`, made or resized as need be.
    void bind(Target& target, bool ownPixels);
    /// Draws into the bound target; false when nothing had to be drawn.
    bool drawFrame(Target& target, Redraw redraw);
    /// Draws `areas` of the bound target: all of the list, or the still layer and what goes over it.
    void drawAreas(Target& target, const Framing& framing, const std::vector<Rect>& areas, Redraw redraw);
    /// Brings the target's still layer up to date with the list, where it spares more than its copy into `areas`
    /// costs; false where it does not, and after a while it lets go of the layer's pixels.
    bool drawStillLayer(Target& target, const Framing& framing, const std::vector<Rect>& areas);
    /// Gives the device back the target's pixels.
    static void release(Target& target);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GlBatch> batch_;
    DrawList list_;
    int drawCalls_ = 0;

    /// What the window shows. Where the window does not keep its pixels from one frame to the next, frames are drawn
    /// into pixels of their own first and copied.
    Target onScreen_;
    bool windowKeepsPixels_ = false;
    /// What is drawn offscreen.
    Target offscreen_;
};

} // namespace nursery
