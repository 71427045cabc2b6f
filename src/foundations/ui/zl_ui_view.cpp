#include "foundations/ui/zl_ui_view.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace nursery {
namespace {

/// Raises a behaviour's start after its delay, and ends `extra` seconds after its animation.
Routine RunThrough(const ZLUIViewBehavior* behavior, float extra) {
    const double end = gameTime::realNow() + behavior->Animation.totalDuration() + extra;
    co_await realSeconds(behavior->Animation.startDelay());
    behavior->onCallback_Start();
    co_await realSeconds(float(end - gameTime::realNow()));
}

} // namespace

void ZLUIView::onCreate() {
    AnimatedUi::onCreate();
    if (UseShowBehavior) ShowBehavior.Init();
    if (UseHideBehavior) HideBehavior.Init();
}

void ZLUIView::onEnable() {
    enabledInFrame = gameTime::frame();
}

void ZLUIView::onDisable() {
    AnimatedUi::onDisable();
    // The routine has ended with the node; left in its state, the view would never show or hide again.
    if (IsShowing() || IsHiding()) Visibility = VisibilityState::NotVisible;
}

void ZLUIView::ShowView() {
    node().setActive(true);
    if (IsHiding()) {
        m_hideCoroutine.stop();
        stopAnimation();
        Visibility = VisibilityState::Visible;
    }
    if (!UseShowBehavior) {
        ShowBehavior.onCallback_Completed();
    } else if (ShowBehavior.Animation.enabled() && !IsShowing()) {
        m_showCoroutine.stop();
        m_showCoroutine = start(Showing());
    }
}

void ZLUIView::HideView() {
    if (UseHideBehavior) node().setActive(true);
    // Below an inactive node nothing can play, and the view must not come back with that node.
    if (!UseHideBehavior || !node().isActiveInTree()) return node().setActive(false);
    if (HideBehavior.Animation.enabled() && !IsHiding()) m_hideCoroutine = start(Hiding());
}

Routine ZLUIView::Showing() {
    UiAnimation& animation = ShowBehavior.Animation;
    animation.kind = UiAnimation::Kind::Show;
    play(animation);
    Visibility = VisibilityState::Showing;
    co_await RunThrough(&ShowBehavior, 0.1f);
    if (IsShowing()) Visibility = VisibilityState::Visible;
    ShowBehavior.onCallback_Completed();
}

Routine ZLUIView::Hiding() {
    UiAnimation& animation = HideBehavior.Animation;
    animation.kind = UiAnimation::Kind::Hide;
    Visibility = VisibilityState::Hiding;
    // What has not been on screen yet does not flash up just to leave.
    if (enabledInFrame == gameTime::frame())
        jumpToEnd(animation);
    else
        play(animation);
    co_await RunThrough(&HideBehavior, 0);
    HideBehavior.onCallback_Completed();
    // A listener may have shown the view again.
    if (!IsHiding()) co_return;
    Visibility = VisibilityState::NotVisible;
    node().setActive(false);
}

} // namespace nursery
