#pragma once

#include "engine/ui/animated_ui.h"

namespace nursery {

/// How a view shows, or how it hides.
struct ZLUIViewBehavior {
    UiAnimation uIAnimationData;
    /// The working copy that is played.
    UiAnimation Animation;
    Event<> onCallback_Start;
    Event<> onCallback_Completed;

    void Init() { Animation = uIAnimationData; }
};

/// A panel, bubble or button that shows and hides with an animation.
class ZLUIView : public AnimatedUi {
public:
    enum class VisibilityState { Visible, NotVisible, Hiding, Showing };

    bool UseShowBehavior = false;
    ZLUIViewBehavior ShowBehavior;
    bool UseHideBehavior = false;
    ZLUIViewBehavior HideBehavior;
    VisibilityState Visibility = VisibilityState::Visible;

    bool IsVisible() const { return Visibility == VisibilityState::Visible; }
    bool IsHidden() const { return Visibility == VisibilityState::NotVisible; }
    bool IsHiding() const { return Visibility == VisibilityState::Hiding; }
    bool IsShowing() const { return Visibility == VisibilityState::Showing; }

    /// Activates the node and plays the show animation; a hide that is under way is called off.
    void ShowView();
    /// Plays the hide animation and deactivates the node.
    void HideView();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    Routine Showing();
    Routine Hiding();

    RoutineHandle m_showCoroutine, m_hideCoroutine;
    long enabledInFrame = 0;
};

} // namespace nursery
