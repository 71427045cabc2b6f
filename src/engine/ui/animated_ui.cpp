/*
 * Animates a UI node's position, rotation, scale and alpha, each as a part with its own timing.
 * The recorded start values are the pose at rest, and the ends of a part are worked out from them,
 * so they have to be recorded before anything plays. `begin` stops the animation before, puts the
 * node back to rest and fixes both ends; `run` then applies the mix frame by frame, while
 * `jumpToEnd` applies the last moment at once.
 */
#include "engine/ui/animated_ui.h"

#include <cmath>
#include <numbers>

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace nursery {
namespace {

using Kind = UiAnimation::Kind;

/// How far beyond the screen's edge a view goes, in world units, so that what juts out of it is gone too.
constexpr float offScreenMargin = 0.8f;

Vec2 positionOf(const Node& node) {
    const auto* rect = node.get<UiRect>();
    return rect ? rect->anchoredPosition() : node.position;
}

void place(Node& node, Vec2 position) {
    // Adds the difference instead of assigning, because an anchored position may count from
    // elsewhere: to get from an anchored 10 to 25, the node moves by 15.
    node.position += position - positionOf(node);
}

/// Sets the two ends of one part. `away` is its value while hidden.
template <class Value>
void chooseEnds(Kind kind, const UiAnimation::Change<Value>& part, Value start, Value away, Value& from, Value& to) {
    // `from` and `to` come in holding the current pose. Where `from` isn't set, as in a hide
    // without custom ends, the part sets out from where the node is now, so breaking off a show
    // causes no jump.
    const bool custom = part.useCustomFromAndTo;
    if (kind == Kind::Show) {
        from = custom ? part.from : away;
        to = custom ? part.to : start;
    } else if (kind == Kind::Hide) {
        if (custom) from = part.from;
        to = custom ? part.to : away;
    } else {
        if (kind == Kind::Punch) from = start;
        to = start + part.by;
    }
}

/// How far from its first end toward its second a part is.
float progress(Kind kind, const UiAnimation::Timing& part, float elapsed) {
    // Both ends are tested before the division, so a part with no duration goes straight from 0 to
    // 1. With a delay of 0.5 and a duration of 2, an elapsed 1.5 gives 0.5.
    const float t = elapsed >= part.startDelay + part.duration ? 1
                    : elapsed <= part.startDelay               ? 0
                                                               : (elapsed - part.startDelay) / part.duration;
    // A punch ignores the ease and ends at 0, which is its rest.
    if (kind != Kind::Punch) return eased(part.ease, t);
    // Out fully, back past the start, and to rest.
    return std::sin(t * 2 * std::numbers::pi_v<float>) * (1 - t) * 1.3f;
}

} // namespace

AnimatedUi::Pose AnimatedUi::pose() const {
    const auto* group = node().get<CanvasGroup>();
    // A node without a group counts as fully opaque.
    return {positionOf(node()), node().rotation, node().scale, group ? group->alpha : 1};
}

void AnimatedUi::recordStartValues() {
    const Pose now = pose();
    startPosition = now.position;
    startRotation = now.rotation;
    // A node that was tucked away before its first activation still has to be able to appear.
    if (now.scale != Vec2(0)) startScale = now.scale;
    startAlpha = now.alpha;
}

void AnimatedUi::resetToStartValues() {
    place(node(), startPosition);
    node().rotation = startRotation;
    node().scale = startScale;
    if (auto* group = node().get<CanvasGroup>()) group->alpha = startAlpha;
}

Vec2 AnimatedUi::offScreenPosition(const UiAnimation::Move& move) const {
    if (move.direction == UiAnimation::Direction::CustomPosition) return move.customPosition;
    const Rect view = Camera::main().view();
    const Affine parent = node().parent() ? node().parent()->toWorld() : Affine{};

    Rect own;
    if (const auto* graphic = node().get<Graphic>())
        own = graphic->area();
    else if (const auto* rect = node().get<UiRect>())
        own = rect->local();
    // Where the node would be at rest, in the parent's space, even if it is in the middle of a
    // move now.
    const Vec2 resting = node().position - positionOf(node()) + startPosition;
    // A bare group may hold anything on screen.
    const Rect covered = own.size() == Vec2(0) ? view : (parent * Affine::of(resting, 0, startScale)).bounds(own);

    const Vec2 side = sideOf(move.direction);
    Vec2 shift(0);
    for (const int axis : {0, 1}) {
        // With a view from -8 to 8 and a node covering -2 to 2, going left shifts by -10.8, which
        // brings its right edge to -8.8.
        if (side[axis] < 0) shift[axis] = view.min[axis] - covered.max[axis] - offScreenMargin;
        if (side[axis] > 0) shift[axis] = view.max[axis] - covered.min[axis] + offScreenMargin;
    }
    // The shift was measured in the world, but the position belongs to the parent's space.
    return startPosition + parent.inverse().direction(shift);
}

AnimatedUi::Playing AnimatedUi::begin(const UiAnimation& animation) {
    const Kind kind = animation.kind;
    const bool showing = kind == Kind::Show;
    // The pose must be taken before `stopAnimation`, which puts the node back to rest.
    Playing playing{animation, pose(), pose()};
    Pose &from = playing.from, &to = playing.to;
    stopAnimation();
    last_ = animation;

    const auto away = [showing](const auto& part) { return showing ? part.from : part.to; };
    // A part that is off needs no camera; its ends are not applied.
    const Vec2 offScreen = animation.move.enabled ? offScreenPosition(animation.move) : startPosition;
    chooseEnds(kind, animation.move, startPosition, offScreen, from.position, to.position);
    chooseEnds(kind, animation.rotate, startRotation, away(animation.rotate), from.rotation, to.rotation);
    chooseEnds(kind, animation.scale, startScale, away(animation.scale), from.scale, to.scale);
    chooseEnds(kind, animation.fade, startAlpha, away(animation.fade), from.alpha, to.alpha);
    return playing;
}

void AnimatedUi::apply(const Playing& playing, float elapsed) {
    const auto& [animation, from, to] = playing;
    const auto at = [&](const UiAnimation::Timing& part) { return progress(playing.animation.kind, part, elapsed); };
    // The mix also takes values outside 0 to 1, which overshooting eases and the back swing of a
    // punch need. Parts that are off leave the node's value alone.
    if (animation.move.enabled) place(node(), glm::mix(from.position, to.position, at(animation.move)));
    if (animation.rotate.enabled) node().rotation = glm::mix(from.rotation, to.rotation, at(animation.rotate));
    if (animation.scale.enabled) node().scale = glm::mix(from.scale, to.scale, at(animation.scale));
    if (animation.fade.enabled) CanvasGroup::of(node()).alpha = glm::mix(from.alpha, to.alpha, at(animation.fade));
}

// Taken by value, because the routine goes on after its caller has returned.
Routine AnimatedUi::run(Playing playing) {
    const float duration = playing.animation.totalDuration();
    // The small allowance saves an extra frame when the summed steps fall just short of the
    // duration.
    for (float elapsed = 0; elapsed < duration - 1e-4f;) {
        apply(playing, elapsed);
        co_await nextFrame();
        elapsed += ignoreTimeScale ? gameTime::step : gameTime::delta();
    }
    // Frames rarely hit the end exactly, so the last pose is applied on its own. With no duration
    // this is the one step there is.
    apply(playing, duration);
}

void AnimatedUi::play(const UiAnimation& animation) {
    if (node().isActiveInTree()) running_ = start(run(begin(animation)));
}

void AnimatedUi::jumpToEnd(const UiAnimation& animation) {
    // Waits for no frame, so unlike `play` it also works while the node is inactive.
    apply(begin(animation), animation.totalDuration());
}

void AnimatedUi::stopAnimation() {
    running_.stop();
    // Puts back just the parts that the last animation moved, so values set elsewhere survive.
    // This holds after it has finished too: stopping after a hide brings the node back to rest.
    if (last_.move.enabled) place(node(), startPosition);
    if (last_.rotate.enabled) node().rotation = startRotation;
    if (last_.scale.enabled) node().scale = startScale;
    if (auto* group = node().get<CanvasGroup>(); group && last_.fade.enabled) group->alpha = startAlpha;
    // Forgotten, so that a second stop changes nothing.
    last_ = {};
}

} // namespace nursery
