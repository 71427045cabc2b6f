#pragma once

#include "engine/graphics/texture.h"
#include "engine/input/pointer.h"
#include "engine/loop/options.h"
#include "engine/scene/world.h"

namespace nursery {

/// One run, from start to exit: a world with its content, dice, data folder and devices. It saves when it ends.
class Engine : public Object {
public:
    /// Throws std::runtime_error naming the file when the content or the deployment cannot be read.
    explicit Engine(const EngineOptions& options);
    ~Engine() override;

    /// Advances one frame, unless paused.
    void step();

    /// Pausing lifts the pointer, stops time and sound, and saves: the player may never come back.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }

    /// A finger or the mouse, in the window's pixels from the top left. The bars beside the screen take no presses.
    void fingerDown(pointer::Finger finger, Vec2 pixel);
    void fingerMove(pointer::Finger finger, Vec2 pixel);
    void fingerUp(pointer::Finger finger);

private:
    World world_;
    bool paused_ = false;
};

} // namespace nursery
