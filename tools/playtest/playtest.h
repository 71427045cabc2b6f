#pragma once

#include <optional>

#include "engine/loop/engine.h"
#include "foundations/config/enums.h"
#include "playtest/state.h"

namespace nursery {

/// How a playtest starts.
struct PlaytestOptions {
    /// Empty to start as the game does.
    std::string scene;
    std::optional<Config::BABY_TYPE> baby;
    EngineOptions engine;
    /// Runs before the game starts: for a test to store settings or to add a scene of its own.
    std::function<void()> prepare;
};

/// The real game without a display, played as fast as it goes. Positions are pixels from the top left.
/// There is one at a time; a second one on the same data folder is a restart.
class Playtest {
public:
    /// Returns with the first scene open. Throws with the reason when the game cannot start so.
    explicit Playtest(const PlaytestOptions& options = {});

    /// The finger; each advances one frame.
    void down(Vec2 pixel);
    void move(Vec2 pixel);
    void up();

    /// Advances one frame, or the frames of some real time, without drawing.
    void step();
    void wait(float seconds);

    /// Draws the frame, and gives the number of draw calls.
    int draw();
    /// Draws the frame, and gives the picture.
    TexturePtr capture();
    /// Draws the frame into a PNG, in place of a regular file or as a new one in a folder that exists. Throws
    /// std::runtime_error for any other place, and when the file cannot be written.
    void shot(const std::filesystem::path& file);

    /// The interactable controls, then the enabled colliders.
    std::vector<Target> targets() const;

    Engine& engine() { return engine_; }

private:
    Engine engine_;
};

} // namespace nursery
