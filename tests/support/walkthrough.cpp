/*
 * Plays the game as a finger would, on places given as window pixels or as names of targets. Named
 * places are waited for by stepping the game, and a wait that runs out ends in giveUp(), which
 * throws a report of what was there instead. Gestures are built from press(), moveTo() and
 * release(), which share the finger's last pixel. start() begins on an emptied data folder, while
 * restart() keeps what the last run saved.
 */
#include "support/walkthrough.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/storage/files.h"
#include "engine/ui/ui.h"

namespace nursery {
namespace {

/// How long a press waits for its target to come to rest or out from under the UI.
constexpr float longestAim = 2;
// One full swing there and back takes 0.4 seconds.
constexpr float rubsPerSecond = 2.5f;

/// The pixels that some design pixels take up.
Vec2 onScreen(Vec2 designPixels) {
    // The smaller ratio counts: where the screen is 2 times as wide and 3 times as high as the
    // design area, 10 design pixels take up 20.
    const Vec2 scale = screen::size() / Camera::designArea;
    return designPixels * std::min(scale.x, scale.y);
}

bool matches(std::string_view name, std::string_view pattern) {
    // Only a star at the end is special: "egg*" matches "egg" and "egg2", and "*" alone matches
    // every name.
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

} // namespace

Walkthrough::Walkthrough() {
    std::string folder = std::filesystem::temp_directory_path() / "nursery-walkthrough-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    options.engine.dataFolder = dataFolder_ = folder;
}

Walkthrough::~Walkthrough() {
    // The game has to end before the folder it uses is removed.
    finish();
    files::removeTree(dataFolder_);
}

void Walkthrough::start(const std::string& scene, std::optional<Config::BABY_TYPE> baby) {
    finish();
    files::removeTree(dataFolder_);
    options.scene = scene;
    // Without a baby given, the one from an earlier start() stays.
    if (baby) options.baby = baby;
    launch();
}

void Walkthrough::restart() {
    finish();
    launch();
}

void Walkthrough::restart(const std::string& scene) {
    options.scene = scene;
    restart();
}

void Walkthrough::launch() {
    // A walkthrough that asks for a size of its own needs it, such as a 4:3 screen where the window can be shut.
    const char* size = std::getenv("NURSERY_SIZE");
    // The environment's size applies only while the options still hold the default one.
    if (size && options.engine.size == EngineOptions().size) options.engine.size = parseSize(size);
    sounds_.clear();
    game_ = std::make_unique<Playtest>(options);
}

void Walkthrough::finish() {
    if (!game_) return;
    // The game goes first, so that faults recorded while it closes are reported too.
    game_.reset();
    // This marks the test as failed without leaving the function, so the clean-up that follows
    // still happens.
    if (!faults::all().empty()) ADD_FAILURE() << fmt::format("Content faults:\n  {}", fmt::join(faults::all(), "\n  "));
}

Playtest& Walkthrough::game() {
    if (!game_) throw std::logic_error("the walkthrough has not started");
    return *game_;
}

void Walkthrough::tap(const Place& place) {
    hold(place, 2 * gameTime::step);
}

void Walkthrough::hold(const Place& place, float seconds) {
    press(place);
    wait(seconds);
    release();
}

void Walkthrough::drag(const Place& from, const Place& to, float rest) {
    press(from);
    moveTo(to);
    wait(rest);
    release();
}

void Walkthrough::swipe(const Place& from, Vec2 by) {
    press(from);
    // The finger lifts right after the last move, with no rest as in drag().
    moveTo(finger_ + onScreen(by), 0.15f);
    release();
}

void Walkthrough::rub(const Place& tool, const Place& over, float seconds, Vec2 reach) {
    long frames = std::lround(seconds / gameTime::step);
    // done() is asked once before each move, so a count of 30 allows 30 moves and ends the rubbing
    // at the 31st question.
    rub(
        tool, over, [&] { return frames-- <= 0; }, reach);
}

void Walkthrough::rub(const Place& tool, const Place& over, const std::function<bool()>& done, Vec2 reach) {
    press(tool);
    moveTo(over);
    // The swing stays around this pixel, even if the target moves on.
    const Vec2 middle = finger_;
    for (float time = gameTime::step; !done(); time += gameTime::step) {
        // This limit also cuts short a rub that was asked to last longer.
        if (time > 4 * patience) giveUp("the rubbing to be done");
        // The angle grows by 900 degrees a second, so after 0.1 seconds it is 90 degrees and the
        // finger is at full reach.
        moveFinger(middle + onScreen(reach) * std::sin(time * rubsPerSecond * 360 * radiansPerDegree));
    }
    release();
}

void Walkthrough::press(const Place& place) {
    finger_ = aimAt(place);
    game().down(finger_);
}

void Walkthrough::moveTo(const Place& place, float seconds) {
    // A named target has to be there at the start. If it goes later, the finger heads for where it
    // was last seen instead of waiting for it.
    Vec2 goal = locate(place);
    const auto* name = std::get_if<std::string>(&place);
    // At least one move is made, even for 0 seconds.
    for (long left = std::max(std::lround(seconds / gameTime::step), 1L); left > 0; --left) {
        // The goal may move, or go, while the finger is on its way.
        if (name && sees(*name)) goal = locate(place);
        // With 4 moves the finger covers 1/4, 1/3, 1/2 and then all of what is left: equal steps
        // towards a goal at rest, and an exact arrival at one that moved.
        moveFinger(glm::mix(finger_, goal, 1 / float(left)));
    }
}

void Walkthrough::release() {
    game().up();
}

void Walkthrough::moveFinger(Vec2 pixel) {
    finger_ = pixel;
    game().move(pixel);
}

Vec2 Walkthrough::locate(const Place& place) {
    const auto* name = std::get_if<std::string>(&place);
    return name ? waitFor(*name).rect.centre() : std::get<Vec2>(place);
}

Vec2 Walkthrough::aimAt(const Place& place) {
    // Plain pixels are used at once; only named targets are waited for.
    if (const auto* name = std::get_if<std::string>(&place)) {
        std::optional<Vec2> before;
        const auto isReady = [&] {
            const Target target = waitFor(*name);
            const Vec2 centre = target.rect.centre();
            // A collider is ready once no UI lies over its centre, even if it is still moving.
            if (target.kind == Target::Kind::Collider) return ui::raycast(screen::fromWindow(centre)).empty();
            const auto last = std::exchange(before, centre);
            // Other targets are ready when their centre moved less than a pixel since the last
            // check, so the first check never passes.
            return last && glm::distance(*last, centre) < 1;
        };
        // The result is ignored on purpose: a target that never comes to rest is pressed anyway
        // once the time is up.
        stepUntil(isReady, longestAim);
    }
    // Located anew, as the target may have moved during the wait.
    return locate(place);
}

bool Walkthrough::stepUntil(const std::function<bool()>& done, float seconds) {
    // The condition is checked before the first step and again after the last, so 0 seconds means
    // one check and no step.
    for (long frames = std::lround(seconds / gameTime::step); !done(); --frames) {
        if (frames <= 0) return false;
        game().step();
    }
    return true;
}

void Walkthrough::waitUntil(const std::function<bool()>& done, const std::string& what, float seconds) {
    if (!stepUntil(done, seconds)) giveUp(what);
}

Target Walkthrough::waitFor(const std::string& name, float seconds) {
    waitUntil([&] { return sees(name); }, fmt::format("the target \"{}\"", name), seconds);
    // Where a pattern matches several targets, the first in the game's order is taken.
    return targets(name).front();
}

void Walkthrough::waitForGone(const std::string& name, float seconds) {
    waitUntil([&] { return !sees(name); }, fmt::format("the target \"{}\" to go", name), seconds);
}

void Walkthrough::waitForScene(const std::string& name, float seconds) {
    waitUntil([&] { return scenes::activeName() == name; }, fmt::format("the scene \"{}\"", name), seconds);
}

std::vector<Target> Walkthrough::targets(const std::string& name) {
    std::vector<Target> found = game().targets();
    std::erase_if(found, [&](const Target& target) { return !matches(target.name, name); });
    return found;
}

bool Walkthrough::heard(const std::string& clip) {
    return timesHeard(clip) > 0;
}

int Walkthrough::timesHeard(const std::string& clip) {
    // New clips are added to those already collected, so the count goes back to the launch or the
    // last forgetSounds().
    for (std::string& path : audio::takeStartedClips()) sounds_.push_back(std::move(path));
    // "pop.ogg" matches "sounds/pop.ogg" but not "sounds/bigpop.ogg", because of the slash.
    return int(std::count_if(sounds_.begin(), sounds_.end(),
                             [&](const std::string& path) { return path == clip || path.ends_with("/" + clip); }));
}

void Walkthrough::forgetSounds() {
    // Clips not yet collected have to be dropped too, or the next count would include them.
    audio::takeStartedClips();
    sounds_.clear();
}

Vec2 Walkthrough::pixelOf(Vec2 worldPoint) {
    return screen::toWindow(Camera::main().worldToScreen(worldPoint));
}

void Walkthrough::shot(const std::string& name) {
    const char* folder = std::getenv("NURSERY_SHOTS");
    // Pictures are taken only when the environment names a folder for them.
    if (!folder) return;
    std::filesystem::create_directories(folder);
    game().shot(std::filesystem::path(folder) / (name + ".png"));
}

void Walkthrough::giveUp(const std::string& what) {
    // The picture is taken before the throw, while the game still shows the scene that the wait
    // failed in.
    shot("failure");
    std::string report = fmt::format("Waited in vain for {}. In {} at frame {}, the targets are:", what,
                                     scenes::activeName(), gameTime::frame());
    for (const Target& target : targets())
        report += fmt::format("\n  {} at {:.0f}, {:.0f}", target.name, target.rect.centre().x, target.rect.centre().y);
    throw std::runtime_error(report + "\n");
}

} // namespace nursery
