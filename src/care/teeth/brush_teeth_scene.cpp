/*
 * Turns pointer input into tool handling and leads the visit through its steps. A press picks a
 * tool, a hold drags it and a release puts it back, while the StepManager decides whose turn it
 * is. Finished steps come back through onStepComplete, which puts the tool down, and
 * onStepCompleteAll, which ends the visit. The baby's clip ends drive the rest: it is the end of
 * the rinse clip, not the touch of the cup, that completes the cup's step.
 */
#include "care/teeth/brush_teeth_scene.h"

#include "engine/base/strings.h"
#include "engine/input/pointer.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween.h"
#include "foundations/config/config.h"
#include "foundations/loading/game_scene_manager.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/ui/ui_progress_bar.h"
#include "foundations/utils/utils.h"
#include "services/analytics/zandle_manager.h"

namespace nursery::Teeth {
namespace {

constexpr std::string_view tutorialKey = "BrushTeethTutorial";

} // namespace

bool BrushTeethScene::IsTutorial() {
    return settings::getInt(tutorialKey) == 0;
}

void BrushTeethScene::EndTutorial() {
    settings::setInt(tutorialKey, 1);
}

// Ins and isTut are set here because the onStart of the brush and of the step manager already read
// them, and may run before the scene's own.
void BrushTeethScene::onCreate() {
    Ins = this;
    isTut = IsTutorial();
}

void BrushTeethScene::onStart() {
    if (ZandleManager::instance) ZandleManager::instance->LogCurrentScene("brushteeth", lowerCase(node().name));
    HomeSceneBase::onStart();
    effectTeeth->setActive(false);
    baby->completed.add(this, &BrushTeethScene::onClipEnd);
    baby->signalled.add(this, [this](TrackEntry& entry, const std::string& event) {
        if (entry.name == animTeethWater2 && event == "start") effectWaterTeeth->play();
    });
    baby->play(animIdleTeeth, true);
    btnNext->OnPointerClickCallBack_Completed.add(this, &BrushTeethScene::OnClickNext);
    stepManager->onStepCompleteAll = {this, &BrushTeethScene::finish};
    stepManager->onStepComplete = {this, &BrushTeethScene::UnSelectItem};
}

void BrushTeethScene::onUpdate() {
    if (ItemBrushBase* tool = pointer::pressed() ? toolUnderPointer(layerDefault) : nullptr) press(*tool);
    // A child's first drag often begins while the brush is still settling in the hand.
    if (awaitedBrush && pointer::held() && awaitedBrush->canSelect2) press(*std::exchange(awaitedBrush, nullptr));
    if (pointer::held() && currentItem)
        currentItem->node().setWorldPosition(Nuvo::Utils::GetMousePosWorld() + offsetMove);
    if (!pointer::released()) return;
    awaitedBrush = nullptr;
    UnSelectItem();
}

ItemBrushBase* BrushTeethScene::toolUnderPointer(LayerMask layers) {
    const Collider* hit = physics::raycast(Nuvo::Utils::GetMousePosWorld(), layers);
    return hit ? hit->node().get<ItemBrushBase>() : nullptr;
}

// The first press on the brush only lays it out, and a press while the paste goes on is remembered
// in awaitedBrush. Once canSelect2 is set, the brush falls through to the pick-up that it shares
// with the other tools, which still requires that it is the tool's turn.
void BrushTeethScene::press(ItemBrushBase& tool) {
    if (auto* brush = dynamic_cast<ItemBrush*>(&tool)) {
        if (animBrush->isEnabled() && !std::exchange(isClickSelect1, true)) {
            animBrush->play("Click");
            return brush->Select();
        }
        if (!brush->canSelect2) {
            if (brush->isComingToHand()) awaitedBrush = *brush;
            return;
        }
        brush->Select2();
    }
    if (!tool.IsReady()) return;
    currentItem = tool;
    tool.Select();
    posStartItem = tool.node().worldPosition();
}

void BrushTeethScene::UnSelectItem() {
    if (!currentItem) return;
    // An unfinished brush stays where it was let go and remains currentItem, so the next hold
    // moves it again.
    if (const auto* brush = dynamic_cast<ItemBrush*>(currentItem.get()); brush && !brush->isComplete) return;
    currentItem->node().setWorldPosition(posStartItem);
    std::exchange(currentItem, nullptr)->UnSelect();
}

void BrushTeethScene::PlayAnimWashFace() {
    if (!std::exchange(isPlayWashFace, true)) baby->play(animWashFace);
}

void BrushTeethScene::onClipEnd(TrackEntry& entry) {
    if (entry.name == animHappy) {
        PlayAnimIdle();
    } else if (entry.name == animWashFace) {
        PlayAnimHappy();
    } else if (entry.name == animTeethWater2) {
        // ItemCup hid its own node when the baby took it, so it has to be shown again here.
        itemCup->setActive(true);
        effectTeeth->setActive(true);
        baby->play(animIdleTeeth, true);
        stepManager->CompleteStep();
        start(IPlayIdle());
    }
}

// The sparkle lasts two seconds, then the baby gets ready for the towel.
Routine BrushTeethScene::IPlayIdle() {
    co_await seconds(2);
    UIProgressBar::Ins->Show();
    effectTeeth->setActive(false);
    baby->play(animWashFace, true);
}

void BrushTeethScene::finish() {
    PlayAnimIdle();
    Config::isCompleteQuestTemp = true;
    // The towel's last stroke is still sounding, and would always keep the fanfare from playing.
    SoundManager::Ins().StopSound();
    SoundManager::Ins().PlaySoundOneTime(AudioType::BrushTeeth_complete);
    // Relative, so the button swings between its own scale and 0.1 more.
    tween::scale(btnNext->node(), 0.1f, 0.5f).relative().ease(Ease::Linear).loops(Tween::endless, Loop::Yoyo);
    // The next scene loads after 3 seconds even if the button is not pressed.
    Nuvo::UtilsExtension::StartDelayMethod(*this, 3, [this] { OnClickNext(); });
}

void BrushTeethScene::OnClickNext() {
    GameSceneManager::instance().LoadNextScene(Config::GAME_SCENE::WearSleep);
}

void BrushTeethScene::showHand(std::string_view state) {
    animHand->node().setActive(true);
    animHand->play(state);
}

void BrushTeethScene::hideHand() {
    animHand->node().setActive(false);
}

} // namespace nursery::Teeth
