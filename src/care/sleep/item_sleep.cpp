/*
 * Gives the bedroom props their reactions to a tap. Each Select reads the shared step through
 * steps(), decides whether the tap counts and moves the routine on. SleepScene calls ShowGroupItem
 * straight after Select and reads isOn and isSelect there, so Select must have updated them by the
 * time it returns.
 */
#include "care/sleep/item_sleep.h"

#include "care/sleep/sleep_scene.h"
#include "engine/base/dice.h"
#include "engine/tween/tween.h"
#include "foundations/sound/sound_manager.h"

namespace nursery::Sleep {
namespace {

StepManager& steps() {
    return *SleepScene::Ins->stepManager;
}

} // namespace

void ItemSleep::onStart() {
    if (id == ItemId::bear) shakeNowAndThen(9);
}

void ItemSleep::Anim() {
    if (!SleepScene::IsTutorial() && steps().currentStep >= Step::toys) tween::shakeRotation(node(), 10, 0.4f, 10, 90);
}

void ItemSleep::Select() {
    if (SleepScene::IsTutorial()) return completeStep();
    stopShaking();
    if (id == ItemId::blanket) {
        steps().GoTo(Step::firstFree);
        // Only the first tap on the blanket completes its step; later ones just go back to it.
        if (!std::exchange(isSelect, true)) completeStep();
    } else if (id == ItemId::bear) {
        steps().GoTo(Step::toys);
    }
}

void ItemSleep::completeStep() const {
    steps().CompleteStep(isAutoCompleteStep);
}

void ItemSleep::shakeNowAndThen(int longestPause) {
    const int first = dice::between(1, 3);
    invokeRepeating("Anim", float(first), float(dice::between(5, longestPause)), [this] { Anim(); });
}

void ItemSleep::stopShaking() {
    cancelInvoke("Anim");
    // Completed, not killed: a blanket that is still on its way up must arrive.
    tween::complete(node());
    node().rotation = 0;
}

void ItemLamp::onStart() {
    isOn = true;
    anim->play(animIdleOn, true);
}

void ItemLamp::Select() {
    if (SleepScene::IsTutorial()) {
        completeStep();
    } else {
        // From any earlier step, the morning would never reach the clock's.
        if (steps().currentStep < Step::toys || std::exchange(isSelect, true)) return;
        steps().GoTo(Step::asleep);
    }
    // A lamp that is already off stays silent, so the sound and the switch to dark happen once.
    if (!std::exchange(isOn, false)) return;
    SoundManager::Ins().PlaySound(AudioType::Sleep_TurnOffLight);
    anim->play(animIdleOff, true);
    animator->setBool("isOff", true);
}

void ItemClock::onStart() {
    anim->play(idleName, true);
    Rotate();
}

void ItemClock::Rotate() {
    tween::rotate(*minute, -360, 60).relative().ease(Ease::Linear).loops(Tween::endless);
    // The hands keep a real clock's ratio of 360 to 30 degrees. The hour hand needs the
    // incremental loop to carry on from where it got; the minute hand ends each loop where it
    // began.
    tween::rotate(*hour, -30, 60).relative().ease(Ease::Linear).loops(Tween::endless, Loop::Incremental);
}

void ItemClock::FastRotate(float time) {
    // The endless turns must go first, or they would fight the fast ones; Rotate starts them again
    // when the hour hand arrives.
    tween::kill(*minute);
    tween::kill(*hour);
    tween::rotate(*minute, -1350, time).ease(Ease::Linear);
    tween::rotate(*hour, -450, time).ease(Ease::Linear).onComplete(this, &ItemClock::Rotate);
}

void ItemClock::Jump() {
    SoundManager::Ins().PlaySound(AudioType::Sleep_ClockRing, "Sleep", true);
    anim->play(jumpName, true);
}

void ItemClock::Select() {
    const int step = steps().currentStep;
    // The tutorial accepts the alarm step or any later one, free play the alarm step alone.
    if (SleepScene::IsTutorial() ? step < Step::alarm : step != Step::alarm) return;
    completeStep();
    SleepScene::EndTutorial();
    if (std::exchange(isSelect, true)) return;
    SoundManager::Ins().StopSoundLoop();
    SoundManager::Ins().PlaySound(AudioType::Sleep_TurnOffClock);
    anim->play(ringName);
    steps().NextStep();
}

} // namespace nursery::Sleep
