#pragma once

#include "engine/ui/animated_ui.h"
#include "engine/ui/control.h"

namespace nursery {

/// The click gate: while it is false, no `ZLUIButton` reacts.
struct SettingZLUIButton {
    static inline bool isClickAvaiable = true;
};

class ZLUIButton;

/// A button's click animation.
struct ZLUIButtonBehavior {
    enum class AnimationType { Punch, State, None };

    AnimationType ButtonAnimationType = AnimationType::Punch;
    UiAnimation uiAnimationData;

    float GetTotalDuration() const;
    void PlayAnimation(ZLUIButton& button) const;
};

/// The game's button: a click plays an animation and the click sound, and keeps other buttons quiet meanwhile.
class ZLUIButton : public AnimatedUi {
public:
    bool AllowMultipleClicks = false;
    bool BlockAllButtonClicks = true;

    bool UseOnPointerClick = true;
    ZLUIButtonBehavior OnPointerClick_ZLUIButtonBehavior;
    Event<> OnPointerClickCallBack_Start;
    /// Raised when the click animation has finished.
    Event<> OnPointerClickCallBack_Completed;

    bool UseOnPointerDown = false;
    Event<> OnPointerDownCallBack;
    bool UseOnPointerUp = false;
    Event<> OnPointerUpCallBack;

    /// The engine's button on the same node, added if there is none.
    nursery::Button& Button();
    bool Interactable() { return Button().interactable; }
    void SetInteractable(bool interactable) { Button().interactable = interactable; }
    void EnableButton() { SetInteractable(true); }
    void DisableButton() { SetInteractable(false); }
    /// Locks this button for a while, and 0.1 s more.
    void DisableButton(float duration);
    /// Closes the click gate for a while.
    void DisableAllZLUIButton(float duration);

    /// Clicks the button.
    void OnPointerClick();

    void onCreate() override;
    void onDisable() override;

private:
    Routine CompleteClick(float duration);
    Routine LockButton(float duration);
    Routine LockAllButtons(float duration);

    Ref<nursery::Button> m_button;
    RoutineHandle m_disableAllZLUIButtonCoroutine;
    RoutineHandle m_disableButtonCoroutine;
    /// Outlasts the lock's routine, which a deactivation ends before the disable handler runs.
    bool isLocked = false;
};

} // namespace nursery
