/*
 * Runs the drying as a chain of stages. A press picks up a tool by raycast, the tool's trigger
 * calls FadeWater, Dryer or CombHair, and each accepted step adds to that stage's counter. When
 * the counter reaches 1, endStage blocks the pointer and puts the tool back, and a routine then
 * brings the next tool and unblocks the pointer. The powder has no counter and ends through its
 * own routine, which calls ShowNext.
 */
#include "care/drying/wear_shower_scene.h"

#include "engine/base/strings.h"
#include "engine/input/pointer.h"
#include "foundations/loading/game_scene_manager.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/ui/ui_progress_bar.h"
#include "services/analytics/zandle_manager.h"

namespace nursery::WearShower {

void WearShowerScene::onStart() {
    if (ZandleManager::instance) ZandleManager::instance->LogCurrentScene("wearshower", lowerCase(node().name));
    HomeSceneBase::onStart();
    PlayAnim(animIdleDried, true);
    btnNext->node().setActive(false);
    btnNext->OnPointerClickCallBack_Completed.add(this, [] {
        SoundManager::Ins().StopSound();
        SoundManager::Ins().StopSoundLoop();
        GameSceneManager::instance().LoadNextScene(Config::GAME_SCENE::Wear);
    });
    SetHairWet(true);
    SetBodyWet(true);
    baby->slot(slotNameWater).color = Color::white();
    start(IOfferTool("HandTowel"));
}

void WearShowerScene::onUpdate() {
    if (isStop) return;
    if (pointer::pressed() && !pointer::isClaimed()) pickUp();
    if (pointer::held() && currentItem) currentItem->node().setWorldPosition(pointer::worldPosition());
    if (!pointer::released() || !currentItem) return;
    UnSelectItem();
    // A child who only tapped the tool is shown the drag again.
    cancelInvoke("remind");
    // The hint is read when the timer fires, so a stage that has begun in the meantime shows its
    // own hand and not the earlier one.
    invoke("remind", 3, [this] { hint(dueHint_); });
}

void WearShowerScene::pickUp() {
    const Collider* hit = physics::raycast(pointer::worldPosition(), layerDefault);
    auto* tool = hit ? hit->node().get<ItemTowel>() : nullptr;
    if (!tool) return;
    currentItem = tool;
    // Taken before the drag moves the tool, because UnSelectItem puts it back here.
    posStartItem = tool->node().worldPosition();
    tool->Select();
}

void WearShowerScene::UnSelectItem() {
    if (!currentItem) return;
    currentItem->node().setWorldPosition(posStartItem);
    currentItem->UnSelect();
    currentItem = nullptr;
}

void WearShowerScene::endStage() {
    // From now on onUpdate returns at once and would miss the release of the pointer, so the tool
    // has to be put back here.
    isStop = true;
    // A reminder that fires between two stages then keeps the hand hidden.
    dueHint_ = "HandHide";
    UnSelectItem();
}

void WearShowerScene::hint(const std::string& state) {
    // Kept even when the hand is not shown, so that the reminder after a release can still show
    // it.
    dueHint_ = state;
    if (!currentItem && !isPowdered) PlayHand(state);
}

Routine WearShowerScene::IOfferTool(std::string handState) {
    co_await seconds(1);
    isStop = false;
    hint(handState);
    UIProgressBar::Ins->Show();
}

void WearShowerScene::FadeWater() {
    UIProgressBar::Ins->Show(0.05f, [this] {
        alphaWater = std::min(alphaWater + 0.05f, 1.0f);
        // The water fades as the counter grows: at 0.25 its alpha is 0.75.
        baby->slot(slotNameWater).color.a = 1 - alphaWater;
        if (alphaWater < 1) return;
        endStage();
        SetHairWet(false);
        PlayAnim(animIdleWet, true);
        animItem->play("Dryer");
        start(IOfferTool("HandDryer"));
    });
}

void WearShowerScene::Dryer() {
    UIProgressBar::Ins->Show(0.05f, [this] {
        if (!baby->isPlaying(animDryer)) PlayAnim(animDryer, true);
        countDryer += 0.05f;
        if (countDryer >= 1) start(IDryerOff());
    });
}

Routine WearShowerScene::IDryerOff() {
    endStage();
    co_await seconds(0.5f);
    PlayAnim(animDryIdle, true);
    animItem->play("DryerOff");
    co_await seconds(1);
    // The pointer works again before the hint comes, so the comb may already be held by then; hint
    // then only remembers its state.
    isStop = false;
    animItem->play("Comb");
    co_await seconds(1);
    hint("HandComb");
}

void WearShowerScene::CombHair() {
    if (isCombHair) return;
    UIProgressBar::Ins->Show(0.1f, [this] {
        SoundManager::Ins().PlaySoundOneTime(AudioType::WearShower_comb);
        countCombHair += 0.1f;
        isCombHair = countCombHair >= 1;
        if (isCombHair) start(ICombHairOff());
    });
}

Routine WearShowerScene::ICombHairOff() {
    endStage();
    co_await seconds(0.5f);
    effHairComb->restart();
    PlayAnim(animIdleWet, true);
    animItem->play("CombOff");
    co_await seconds(1);
    isStop = false;
    animItem->play("Show");
    co_await seconds(1);
    PlayAnim(animChalk, true);
    hint("HandChalk");
}

void WearShowerScene::ShowNext() {
    SoundManager::Ins().PlaySound(AudioType::WearShower_complete);
    btnNext->node().setActive(true);
    btnNext->node().require<ZLUIView>().ShowView();
    // The happy clip runs on for a second before the baby settles into its idle one.
    invoke("settle", 1, [this] {
        SoundManager::Ins().StopSoundLoop();
        PlayAnim(animIdleDried, true);
    });
}

} // namespace nursery::WearShower
