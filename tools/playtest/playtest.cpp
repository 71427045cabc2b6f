/*
 * Drives the real engine by hand: a caller puts a finger down, moves it, lifts it or waits, and
 * all of these go through step(), which advances one frame. Drawing is apart from that and happens
 * on request through the current Display, so play without pictures costs no drawing. The
 * constructor prepares the game, starts it at the wanted scene and steps until that scene is
 * active.
 */
#include "playtest/playtest.h"

#include <fmt/format.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/display.h"
#include "engine/physics/physics.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/storage/files.h"
#include "engine/ui/control.h"
#include "engine/ui/ui.h"
#include "foundations/config/config.h"
#include "scenes/game.h"
#include "services/analytics/zandle_check_init_telemo.h"

namespace nursery {
namespace {

// All touches use this one finger, so gestures with several are not possible through this class.
constexpr pointer::Finger finger = 0;
// Bounds the wait for the first scene, so that one that never opens cannot hang the constructor.
constexpr int mostFramesToOpen = 600;

} // namespace

// The order matters: options.prepare runs after the baby is set, so it can override that choice,
// and before the scene is looked up, so it can add the scene.
Playtest::Playtest(const PlaytestOptions& options) : engine_(options.engine) {
    prepareGame();
    if (options.baby) Config::currBabyType = *options.baby;
    if (options.prepare) options.prepare();

    if (options.scene.empty()) {
        startGame();
    } else if (Catalogue::current().findScene(options.scene)) {
        startGameAt(options.scene);
    } else {
        throw std::invalid_argument(fmt::format("there is no scene \"{}\"; the scenes are: {}", options.scene,
                                                fmt::join(Catalogue::current().sceneNames(), ", ")));
    }
    // Without a wanted scene, whichever becomes active first will do.
    const auto isOpen = [&] {
        return options.scene.empty() ? !scenes::activeName().empty() : scenes::activeName() == options.scene;
    };
    for (int frames = 0; frames < mostFramesToOpen && !isOpen(); ++frames) step();
}

void Playtest::down(Vec2 pixel) {
    engine_.fingerDown(finger, pixel);
    step();
}

void Playtest::move(Vec2 pixel) {
    engine_.fingerMove(finger, pixel);
    step();
}

void Playtest::up() {
    engine_.fingerUp(finger);
    step();
}

void Playtest::step() {
    engine_.step();
    // Play here outruns any worker, and a run must not depend on the frame in which one ends.
    ZandleCheckInitTelemo::awaitCheck();
}

void Playtest::wait(float seconds) {
    // Rounds to whole frames: at a step of 1/60 s, 0.1 s is 6 frames, and less than half a step is
    // none.
    for (long frames = std::lround(seconds / gameTime::step); frames > 0; --frames) step();
}

int Playtest::draw() {
    // The count is that of the drawing just done, so this must come first.
    Display::current().drawOffscreen();
    return Display::current().drawCalls();
}

TexturePtr Playtest::capture() {
    return Display::current().capture();
}

void Playtest::shot(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    // A bare name such as "a.png" has an empty parent, which would fail the folder check; made
    // absolute, it has the working directory.
    const fs::path path = fs::absolute(file);
    std::error_code error;
    if (!fs::is_directory(path.parent_path(), error))
        throw std::runtime_error(
            fmt::format("cannot write {}: there is no folder {}", file.string(), path.parent_path().string()));
    // Putting a picture in its place would do away with a device, a folder or a link, which may be someone's.
    const fs::file_type type = fs::symlink_status(path, error).type();
    // symlink_status looks at a link itself, so even a link to a regular file is refused.
    if (type != fs::file_type::regular && type != fs::file_type::not_found)
        throw std::runtime_error(fmt::format("cannot write {}: it is not a regular file", file.string()));
    // The frame is drawn only after the place has passed both checks.
    if (!files::write(path, capture()->toPng())) throw std::runtime_error("cannot write " + file.string());
}

std::vector<Target> Playtest::targets() const {
    return onScreenTargets();
}

} // namespace nursery
