#pragma once

#include <gtest/gtest.h>

#include <variant>

#include "engine/scene/scenes.h"
#include "playtest/playtest.h"

namespace nursery {

/// Plays the real game by touch alone, as a child would; see docs/testing.md. A step that cannot be taken ends the
/// test and lists what is on screen. Every run must end without content faults.
class Walkthrough : public testing::Test {
protected:
    /// A target's name, which is waited for, or a pixel from the top left.
    using Place = std::variant<std::string, Vec2>;

    /// How long, in seconds of play, a wait lasts before it fails.
    static constexpr float patience = 30;

    Walkthrough();
    ~Walkthrough() override;

    /// Starts a freshly installed game at a scene, or with an empty name as a player does.
    void start(const std::string& scene = {}, std::optional<Config::BABY_TYPE> baby = {});
    /// Ends the game and starts it again with what it has saved: as before, or at another scene.
    void restart();
    void restart(const std::string& scene);

    void tap(const Place& place);
    void hold(const Place& place, float seconds);
    /// Presses, carries, rests for `rest` seconds and lets go. A named goal is looked for once the finger is down.
    void drag(const Place& from, const Place& to, float rest = 0.1f);
    /// A quick stroke, by so many design pixels to the right and down.
    void swipe(const Place& from, Vec2 by);
    /// Carries a tool to a place, and rubs it to and fro there by `reach` design pixels, for a time or until done.
    void rub(const Place& tool, const Place& over, float seconds, Vec2 reach = {60, 0});
    void rub(const Place& tool, const Place& over, const std::function<bool()>& done, Vec2 reach = {60, 0});

    /// The pieces of those gestures.
    void press(const Place& place);
    void moveTo(const Place& place, float seconds = 0.3f);
    void release();

    void wait(float seconds) { game().wait(seconds); }
    /// Gives the first target of the name, once there is one.
    Target waitFor(const std::string& name, float seconds = patience);
    void waitForGone(const std::string& name, float seconds = patience);
    void waitForScene(const std::string& name, float seconds = patience);
    void waitUntil(const std::function<bool()>& done, const std::string& what = "a condition",
                   float seconds = patience);

    bool sees(const std::string& name) { return !targets(name).empty(); }
    /// The targets whose names match; a "*" at the end stands for any ending. Every step takes names so.
    std::vector<Target> targets(const std::string& name = "*");
    /// Whether, and how often, a clip of this path or of a path that ends in it has started since `start` or
    /// `forgetSounds`.
    bool heard(const std::string& clip);
    int timesHeard(const std::string& clip);
    void forgetSounds();

    /// The pixel that shows a point of the world.
    static Vec2 pixelOf(Vec2 worldPoint);
    /// The first component of a type, for looking at what the touches have done.
    template <class T>
    T& the() {
        return *Ref<T>(World::current().find<T>());
    }

    /// Writes NAME.png into the folder that NURSERY_SHOTS names, making it; without it, does nothing.
    void shot(const std::string& name);

    Playtest& game();

    /// For the next start: the size (which NURSERY_SIZE overrides unless it is set here), the seed, the deployment and
    /// `prepare`.
    PlaytestOptions options;

private:
    void launch();
    void finish();
    Vec2 locate(const Place& place);
    /// The same, once a child could hit it.
    Vec2 aimAt(const Place& place);
    bool stepUntil(const std::function<bool()>& done, float seconds);
    void moveFinger(Vec2 pixel);
    [[noreturn]] void giveUp(const std::string& what);

    std::unique_ptr<Playtest> game_;
    std::filesystem::path dataFolder_;
    std::vector<std::string> sounds_;
    Vec2 finger_{0};
};

/// Counts the loads of one scene from its making on.
class SceneLoads {
public:
    explicit SceneLoads(std::string scene) : scene_(std::move(scene)) {
        scenes::loaded().add(listener_, [this](const std::string& name, LoadSceneMode) { count_ += name == scene_; });
    }
    SceneLoads(const SceneLoads&) = delete;
    SceneLoads& operator=(const SceneLoads&) = delete;

    int count() const { return count_; }

private:
    std::string scene_;
    Object listener_;
    int count_ = 0;
};

/// A walkthrough that runs once for each baby that it is instantiated with.
class BabyWalkthrough : public Walkthrough, public testing::WithParamInterface<Config::BABY_TYPE> {
protected:
    BabyWalkthrough() { options.baby = GetParam(); }
};

/// Runs the TEST_Ps of a `BabyWalkthrough` for some babies, as in `FOR_BABIES(Diaper, boy_1y, girl_1y)`.
#define FOR_BABIES(Suite, ...)                   \
    INSTANTIATE_TEST_SUITE_P(                    \
        Babies, Suite,                           \
        [] {                                     \
            using enum Config::BABY_TYPE;        \
            return testing::Values(__VA_ARGS__); \
        }(),                                     \
        [](const auto& baby) { return nameOf(baby.param); })
#define FOR_EVERY_BABY(Suite) FOR_BABIES(Suite, boy_1y, boy_3y, girl_1y, girl_3y)

} // namespace nursery
