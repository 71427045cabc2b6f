/*
 * Plays show and hide animations as tweens of a node's position, scale and rotation, by default
 * between its captured rest pose and an outer one. `Show` and `Hide` first copy their data into
 * `PunchAnimation`, from which `Play` reads. The tweens only change the node, while a separate
 * timed routine raises the start and completion events. An animated hide deactivates the node
 * through that completion event, so stopping the routine calls the deactivation off.
 */
#include "foundations/ui/animation_object.h"

#include <fmt/core.h>

#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "foundations/screen/camera_fit.h"

namespace nursery {
namespace {

using Kind = UiAnimation::Kind;
using Motion = AnimationObject::AnimationAction;

/// Runs the routines that have to go on while their object is inactive.
class Runner : public Component {};

Runner& runner() {
    Node& root = World::current().persistentRoot();
    return root.get<Runner>() ? root.require<Runner>() : root.add<Runner>();
}

// `animation` is a copy, as the next play overwrites `PunchAnimation` while this one waits. The
// events are members of the owner, so it is checked after each wait before they are used. With a
// start delay of 0.5 s and a total of 2 s, `started` comes at 0.5 s and `completed` at 2.1 s.
Routine report(Ref<AnimationObject> owner, UiAnimation animation, const Event<>* started, const Event<>* completed) {
    const bool realTime = owner->isIgnoreTimeScale;
    co_await Wait{animation.startDelay(), realTime};
    if (owner) (*started)();
    co_await Wait{animation.totalDuration() - animation.startDelay() + 0.1f, realTime};
    if (owner) (*completed)();
}

/// The two ends of a part, given its value at rest and its values before a show and after a hide.
template <class Value>
std::pair<Value, Value> endsOf(Kind kind, const UiAnimation::Change<Value>& part, Value start, Value from, Value to) {
    // A show ends at rest and a hide starts there, unless custom values replace both ends. With a
    // rest scale of 1 and a `from` of 0, a show runs from 0 to 1.
    const bool custom = part.useCustomFromAndTo;
    if (kind == Kind::Show) return {custom ? part.from : from, custom ? part.to : start};
    if (kind == Kind::Hide) return {custom ? part.from : start, custom ? part.to : to};
    return {start, start};
}

void launch(const AnimationObject& object, const Tween& tween, const UiAnimation::Timing& part, std::string id,
            const Action<>& started, const Action<>& completed) {
    tween.delay(part.startDelay).ease(part.ease).realTime(object.isIgnoreTimeScale).id(std::move(id));
    if (object.isSpeed) tween.speedBased();
    tween.onComplete(completed);
    // Called now, not after the delay that the tween waits out.
    started();
}

void finishAtOnce(const Action<>& started, const Action<>& completed) {
    started();
    completed();
}

} // namespace

void AnimationObject::Show() {
    if (hiding.isRunning()) {
        // Left running, the routine would deactivate the object in the middle of the show. The
        // tweens are killed where they are, not completed.
        hiding.stop();
        StopAnimations(node(), animationDataHide.kind, false);
    }
    node().setActive(true);
    if (!useShow) {
        onShowStartCallback();
        onShowCompleteCallback();
        return;
    }
    PunchAnimation = animationDataShow;
    Play(onShowStartCallback, onShowCompleteCallback);
}

void AnimationObject::Hide() {
    if (!useHide) {
        node().setActive(false);
        onHideStartCallback();
        onHideCompleteCallback();
        return;
    }
    // Registers the deactivation at the first animated hide only; without the flag each hide would
    // add another listener.
    if (!std::exchange(deactivatesAfterHide, true))
        onHideCompleteCallback.add(this, [this] { node().setActive(false); });
    PunchAnimation = animationDataHide;
    // A repeated hide starts over, so the earlier routine must not complete it too soon.
    hiding.stop();
    hiding = Play(onHideStartCallback, onHideCompleteCallback);
}

RoutineHandle AnimationObject::Play(Event<>& started, Event<>& completed) {
    Node& target = node();
    // A position of (0, 0) stands for a pose not captured yet. With any other, the pose is kept,
    // so that a play begun halfway through another still uses the resting values.
    if (posStart == Vec2(0)) {
        posStart = target.worldPosition();
        scaleStart = target.scale;
        rotationStart = target.rotation;
    }
    const UiAnimation& animation = PunchAnimation;
    const auto& [kind, move, rotate, scale, fade] = animation;
    // Tweens of the same kind jump to their ends before the new start values are written, which
    // they would otherwise overwrite.
    StopAnimations(target, kind, true);

    // Without a move nothing would bring the object back from the edge.
    const Vec2 away = move.enabled ? DirectionPosition(move) : posStart;
    const auto [fromPlace, toPlace] = endsOf<Vec2>(kind, move, posStart, away, away);
    // Set here as well, because `Move` returns early when its part is disabled.
    target.setWorldPosition(fromPlace);
    Move(target, animation, fromPlace, toPlace);
    const auto [fromScale, toScale] = endsOf(kind, scale, scaleStart, scale.from, scale.to);
    Scale(target, animation, fromScale, toScale);
    const auto [fromAngle, toAngle] = endsOf(kind, rotate, rotationStart, rotate.from, rotate.to);
    Rotate(target, animation, fromAngle, toAngle);

    return animation.enabled() ? runner().start(report(this, animation, &started, &completed)) : RoutineHandle{};
}

// Travel along one axis keeps the other coordinate at rest: for `Left` and a `posStart` of (3, 2),
// y stays 2 and x is derived from `newHor`.
Vec2 AnimationObject::DirectionPosition(const UiAnimation::Move& move) const {
    using enum UiAnimation::Direction;
    if (move.direction == CustomPosition) return move.customPosition;
    Vec2 place = sideOf(move.direction) * Vec2(Nuvo::CameraFit::newHor.x, Nuvo::CameraFit::newVer.x);
    if (move.direction == Left || move.direction == Right) place.y = posStart.y;
    if (move.direction == Top || move.direction == Bottom) place.x = posStart.x;
    return place;
}

void AnimationObject::StopAnimations(const Node& target, Kind kind, bool complete) {
    for (const Motion part : {Motion::Move, Motion::Rotate, Motion::Scale, Motion::Fade})
        (complete ? tween::complete : tween::kill)(GetTweenId(target, kind, part));
}

// Node address, kind and part make up the id, so a tween can be stopped later without keeping a
// handle to it. The names are indexed by enum value and must follow the order of the enums.
std::string AnimationObject::GetTweenId(const Node& target, Kind kind, AnimationAction action) {
    static constexpr const char* kinds[] = {"Show", "Hide", "Punch", "State"};
    static constexpr const char* actions[] = {"Move", "Rotate", "Scale", "Fade"};
    return fmt::format("{}-{}-{}", static_cast<const void*>(&target), kinds[int(kind)], actions[int(action)]);
}

void AnimationObject::Move(Node& target, const UiAnimation& animation, Vec2 from, Vec2 to, bool instant,
                           const Action<>& started, const Action<>& completed) const {
    if (!instant && !animation.move.enabled) return;
    // The tween is given only its end, so the start is written first; the node already stands
    // there during the start delay.
    target.setWorldPosition(instant ? to : from);
    if (instant) return finishAtOnce(started, completed);
    launch(*this, tween::move(target, to, animation.move.duration), animation.move,
           GetTweenId(target, animation.kind, Motion::Move), started, completed);
}

void AnimationObject::Rotate(Node& target, const UiAnimation& animation, float from, float to, bool instant,
                             const Action<>& started, const Action<>& completed) const {
    if (!instant && !animation.rotate.enabled) return;
    target.rotation = instant ? to : from;
    if (instant) return finishAtOnce(started, completed);
    launch(*this, tween::rotate(target, to, animation.rotate.duration), animation.rotate,
           GetTweenId(target, animation.kind, Motion::Rotate), started, completed);
}

void AnimationObject::Scale(Node& target, const UiAnimation& animation, Vec2 from, Vec2 to, bool instant,
                            const Action<>& started, const Action<>& completed) const {
    if (!instant && !animation.scale.enabled) return;
    target.scale = instant ? to : from;
    if (instant) return finishAtOnce(started, completed);
    launch(*this, tween::scale(target, to, animation.scale.duration), animation.scale,
           GetTweenId(target, animation.kind, Motion::Scale), started, completed);
}

} // namespace nursery
