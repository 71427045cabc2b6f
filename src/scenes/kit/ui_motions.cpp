/*
 * Turns the named motions into animation data for showing, hiding and clicking, and gives nodes a
 * view that uses them. Showing and hiding share `animationOf`, which switches on just the parts
 * that a motion needs, and differ in duration and ease. `addView` puts a matching pair on a node's
 * `ZLUIView`, which `viewOf` fetches later.
 */
#include "scenes/kit/ui_motions.h"

#include "engine/scene/node.h"

namespace nursery {
namespace {

// Writes over the whole `Timing`, so anything else in it, such as a delay, has to be set after
// this call.
void enable(UiAnimation::Timing& part, float duration, Ease ease) {
    part = {.enabled = true, .duration = duration, .ease = ease};
}

UiAnimation::Direction edgeOf(Motion slide) {
    using enum UiAnimation::Direction;
    // Whatever is not one of the first three comes out as `Bottom`, so only slides should get
    // here.
    return slide == Motion::SlideLeft    ? Left
           : slide == Motion::SlideRight ? Right
           : slide == Motion::SlideTop   ? Top
                                         : Bottom;
}

UiAnimation animationOf(Motion motion, UiAnimation::Kind kind, float duration, Ease ease) {
    UiAnimation animation{.kind = kind};
    if (motion == Motion::Pop) {
        enable(animation.scale, duration, ease);
    } else if (motion == Motion::Fade) {
        // The back eases that callers pass overshoot their end, which suits size and place but not
        // opacity.
        enable(animation.fade, duration, Ease::InOutSine);
    } else if (motion == Motion::Zoom) {
        enable(animation.scale, duration, ease);
        animation.scale.from = animation.scale.to = Vec2(0.7f);
        enable(animation.fade, 0.18f, Ease::InOutSine);
        // The fade is shorter than the shrinking, so it waits for both to end together: 0.25 -
        // 0.18 = 0.07 seconds.
        if (kind == UiAnimation::Kind::Hide) animation.fade.startDelay = duration - animation.fade.duration;
    } else {
        enable(animation.move, duration, ease);
        animation.move.direction = edgeOf(motion);
    }
    return animation;
}

} // namespace

UiAnimation showAnimation(Motion motion) {
    return animationOf(motion, UiAnimation::Kind::Show, 0.4f, Ease::OutBack);
}

UiAnimation hideAnimation(Motion motion) {
    return animationOf(motion, UiAnimation::Kind::Hide, 0.25f, Ease::InBack);
}

UiAnimation clickAnimation() {
    UiAnimation animation{.kind = UiAnimation::Kind::Punch};
    enable(animation.scale, 0.2f, Ease::Linear);
    // Negative on both axes, so a click squeezes, a little more in height than in width.
    animation.scale.by = {-0.12f, -0.18f};
    return animation;
}

ZLUIView& addView(Node& node, Motion motion) {
    // A view that is there already is used again, so a second call changes its motion and doesn't
    // add another.
    ZLUIView& view = node.get<ZLUIView>() ? node.require<ZLUIView>() : node.add<ZLUIView>();
    view.UseShowBehavior = view.UseHideBehavior = true;
    view.ShowBehavior.uIAnimationData = showAnimation(motion);
    view.HideBehavior.uIAnimationData = hideAnimation(motion);
    // On a live node the view has been created already.
    view.ShowBehavior.Init();
    view.HideBehavior.Init();
    return view;
}

// For nodes that went through `addView`, as those of `addRoundButton` do; `addPlainButton` adds no
// view.
ZLUIView& viewOf(const Component& component) {
    return component.node().require<ZLUIView>();
}

} // namespace nursery
