#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace nursery {

struct TweenRun;

/// How a tween repeats: from its start, back and forth, or on from where it ended.
enum class Loop { Restart, Yoyo, Incremental };

/// A handle to a change over time; once that has ended, every call does nothing. Settings are chained on at once:
///
///     tween::scale(node(), 1.1f, 0.5f).ease(Ease::Linear).loops(Tween::endless, Loop::Yoyo);
///
/// A tween takes its start value when it begins, after its delay. It runs on while its target is inactive, and ends
/// when its target is destroyed.
class Tween {
public:
    static constexpr int endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenRun> run) : run_(std::move(run)) {}

    /// Out-quad unless set.
    Tween ease(Ease ease) const;
    /// Waits once, before the first loop.
    Tween delay(float seconds) const;
    /// Plays `count` times in all; each way of a yoyo counts as one.
    Tween loops(int count, Loop kind = Loop::Restart) const;
    /// The end value is added to the start value.
    Tween relative() const;
    /// What was given as seconds is a speed, in units a second.
    Tween speedBased() const;
    /// Runs whatever the time scale.
    Tween realTime(bool on = true) const;
    /// A name to kill or find it by.
    Tween id(std::string id) const;

    /// Called after the last loop. A call without an owner may hold only what lasts as long as the target.
    Tween onComplete(Action<> call) const;
    /// As in `onComplete(this, &Bubble::Pop)` or `onComplete(this, [this] { ... })`.
    template <class Owner, class Call>
    Tween onComplete(Owner* owner, Call call) const {
        return onComplete(Action<>(owner, std::move(call)));
    }

    /// Called after each step.
    Tween onUpdate(Action<> call) const;
    template <class Owner, class Call>
    Tween onUpdate(Owner* owner, Call call) const {
        return onUpdate(Action<>(owner, std::move(call)));
    }

    /// Not yet ended, though perhaps waiting or paused.
    bool isActive() const;
    /// Ends it where it is.
    void kill() const;
    /// Jumps to its end and runs its calls; an endless one goes on.
    void complete() const;
    void pause() const;
    void resume() const;

protected:
    std::weak_ptr<TweenRun> run_;

private:
    friend class Sequence;
};

/// Tweens, pauses and calls on one timeline. A tween's own settings are chained on before it is put in, and from then
/// on only the sequence can be killed or paused. The sequence's own settings come last in a chain.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence append(const Tween& tween) const;
    /// Together with what was appended last.
    Sequence join(const Tween& tween) const;
    Sequence insert(float at, const Tween& tween) const;
    Sequence appendInterval(float seconds) const;
    Sequence appendCallback(Action<> call) const;
    Sequence insertCallback(float at, Action<> call) const;
};

namespace tween {

/// An empty sequence. It ends with `target`, and is among the tweens of `target`.
Sequence sequence(Ref<Object> target);

/// Any value, through a getter and a setter that are called only while `target` lives.
Tween value(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween value(Ref<Object> target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds);
Tween value(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);

/// A field of `target`, as in `field(source, source.volume, 0, 1)`.
Tween field(Ref<Object> target, float& field, float to, float seconds);
Tween field(Ref<Object> target, Vec2& field, Vec2 to, float seconds);
Tween field(Ref<Object> target, Color& field, Color to, float seconds);

/// The alpha of anything that has a `color`. The target is that component, not its node.
template <class Colored>
Tween fade(Colored& target, float alpha, float seconds) {
    return field(target, target.color.a, alpha, seconds);
}

template <class Colored>
Tween color(Colored& target, Color to, float seconds) {
    return field(target, target.color, to, seconds);
}

/// To a place in the world.
Tween move(Node& node, Vec2 to, float seconds);
Tween moveX(Node& node, float to, float seconds);
Tween moveY(Node& node, float to, float seconds);
/// To a place in the parent's space.
Tween localMove(Node& node, Vec2 to, float seconds);
Tween localMoveX(Node& node, float to, float seconds);
Tween localMoveY(Node& node, float to, float seconds);
Tween scale(Node& node, Vec2 to, float seconds);
Tween scale(Node& node, float to, float seconds);
/// To exactly this many degrees, however many turns that takes.
Tween rotate(Node& node, float degrees, float seconds);

/// Swings out by `amount` and dies away, `vibrato` swings a second; `elasticity` is how far it swings back past the
/// start, from 0 to 1. The ease shapes each swing.
Tween punch(Ref<Object> target, Vec2& field, Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween punchPosition(Node& node, Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween punchScale(Node& node, Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween punchRotation(Node& node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);

/// Like a punch, but uneven: `randomness`, from 0 to 180, is how much the swings differ.
Tween shakeRotation(Node& node, float degrees, float seconds, int vibrato = 10, float randomness = 90);

/// Whether a node on a path turns: `SideScroller` points its +x along the path and keeps it upright by mirroring.
enum class Facing { Fixed, SideScroller };

/// From where the node is through places in the world, along a Catmull-Rom curve at an even pace.
Tween path(Node& node, std::vector<Vec2> waypoints, float seconds, Facing facing = Facing::Fixed);

/// Chooses tweens by their target or by their id.
struct Selection {
    Selection(const Object& target) : target(&target) {}
    Selection(std::string id) : id(std::move(id)) {}
    Selection(const char* id) : id(id) {}

    const Object* target = nullptr;
    std::string id;
};

/// As the handle's calls, for every chosen tween: `tween::kill(node())`, `tween::kill("fade")`.
void kill(const Selection& which);
void complete(const Selection& which);
void pause(const Selection& which);
void resume(const Selection& which);
bool isTweening(const Selection& which);

/// The frame's phase.
void advance();

} // namespace tween
} // namespace nursery
