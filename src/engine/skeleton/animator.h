#pragma once

#include <map>
#include <set>

#include "engine/scene/component.h"
#include "engine/skeleton/clip_player.h"

namespace nursery {

namespace rigs {
struct Transition;
}

/// A state machine whose clips move, tint and switch the nodes below its own; docs/rigs.md describes its file.
/// It touches only what the playing clip keys. Disabled, it leaves the nodes to code; when its node is
/// deactivated, it goes back to its first state and forgets its parameters.
class Animator : public Component {
public:
    explicit Animator(std::string_view path);
    explicit Animator(RigPtr rig);
    ~Animator() override;

    float speed = 1;
    /// A clip has passed a named event.
    Event<const std::string&> signalled;
    /// The named state has reached the end of its clip, or of a loop.
    Event<const std::string&> completed;

    /// Listens for the events of one name, as in `on("GoodJob", {this, &RingTower::GoodJob})`.
    void on(std::string event, Action<> listener);

    /// Goes to the start of a state. A looping state that already plays just goes on.
    void play(std::string_view state);
    bool hasState(std::string_view state) const { return player_.hasClip(state); }
    /// Empty before the first state.
    std::string state() const;

    /// Stays set until a transition uses it.
    void setTrigger(std::string_view name);
    void setBool(std::string_view name, bool value) { setInteger(name, value); }
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;

    /// Moves on, and poses the nodes. The frame calls it.
    void advance(float seconds);

    void onCreate() override;
    void onDisable() override;

private:
    void enter(std::string_view state, float mix);
    void restart();
    bool isDue(const rigs::Transition& transition) const;
    bool isParameter(std::string_view name) const;

    ClipPlayer player_;
    std::map<std::string, int, std::less<>> parameters_;
    std::set<std::string, std::less<>> triggers_;
    std::unique_ptr<class AnimatedNodes> nodes_;
};

} // namespace nursery
