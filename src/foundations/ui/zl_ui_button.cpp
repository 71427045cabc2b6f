/*
 * Takes a click through a fixed course: checks, locks, start event, animation, sound, and a
 * completion event once the animation's time is up. There are two locks, one on this button and
 * one on the gate that the buttons share. Timed routines open both, but these end when the node is
 * deactivated, so `onDisable` has to open them as well.
 */
#include "foundations/ui/zl_ui_button.h"

#include "engine/scene/world.h"
#include "foundations/sound/sound_manager.h"

namespace nursery {
namespace {

const ResetEachRun reset([] { SettingZLUIButton::isClickAvaiable = true; });

} // namespace

float ZLUIButtonBehavior::GetTotalDuration() const {
    return ButtonAnimationType == AnimationType::None ? 0 : uiAnimationData.totalDuration();
}

void ZLUIButtonBehavior::PlayAnimation(ZLUIButton& button) const {
    if (ButtonAnimationType == AnimationType::None) return;
    // The kind is set on a copy, which leaves the stored data as configured.
    UiAnimation animation = uiAnimationData;
    animation.kind = ButtonAnimationType == AnimationType::Punch ? UiAnimation::Kind::Punch : UiAnimation::Kind::State;
    button.play(animation);
}

Button& ZLUIButton::Button() {
    if (!m_button) m_button = node().get<nursery::Button>();
    if (!m_button) m_button = node().add<nursery::Button>();
    return *m_button;
}

void ZLUIButton::onCreate() {
    AnimatedUi::onCreate();
    Button().onClick.add(this, &ZLUIButton::OnPointerClick);
    // The flag is read at each press, so it may change after creation.
    Button().onDown.add(this, [this] {
        if (UseOnPointerDown) OnPointerDownCallBack();
    });
    Button().onUp.add(this, [this] {
        if (UseOnPointerUp) OnPointerUpCallBack();
    });
}

void ZLUIButton::onDisable() {
    SettingZLUIButton::isClickAvaiable = true;
    AnimatedUi::onDisable();
    resetToStartValues();
    m_disableAllZLUIButtonCoroutine.stop();
    m_disableButtonCoroutine.stop();
    // Only a button that its own lock disabled is enabled again; one switched off through
    // `SetInteractable` stays off.
    if (std::exchange(isLocked, false)) EnableButton();
}

void ZLUIButton::OnPointerClick() {
    if (!UseOnPointerClick || !SettingZLUIButton::isClickAvaiable || !Interactable()) return;
    // With 0.5 s and the default flags, the gate opens and completion is raised after 0.5 s, and
    // this button unlocks after 0.6 s.
    const float duration = OnPointerClick_ZLUIButtonBehavior.GetTotalDuration();
    if (!AllowMultipleClicks) DisableButton(duration);
    if (BlockAllButtonClicks) DisableAllZLUIButton(duration);
    OnPointerClickCallBack_Start();
    OnPointerClick_ZLUIButtonBehavior.PlayAnimation(*this);
    SoundManager::Ins().PlaySoundCommom(AudioType::DataSoundCommom_click);
    start(CompleteClick(duration));
}

// Both locks close inside their routines: on an inactive node these do not start, and nothing would open them again.
void ZLUIButton::DisableButton(float duration) {
    // A button that is already off is not locked, or the end of the lock would switch it on.
    if (Interactable()) m_disableButtonCoroutine = start(LockButton(duration));
}

void ZLUIButton::DisableAllZLUIButton(float duration) {
    m_disableAllZLUIButtonCoroutine = start(LockAllButtons(duration));
}

Routine ZLUIButton::CompleteClick(float duration) {
    co_await wait(duration);
    OnPointerClickCallBack_Completed();
}

Routine ZLUIButton::LockButton(float duration) {
    isLocked = true;
    DisableButton();
    co_await wait(duration);
    co_await seconds(0.1f);
    isLocked = false;
    EnableButton();
}

Routine ZLUIButton::LockAllButtons(float duration) {
    SettingZLUIButton::isClickAvaiable = false;
    co_await wait(duration);
    SettingZLUIButton::isClickAvaiable = true;
}

} // namespace nursery
