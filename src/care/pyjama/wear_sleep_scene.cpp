/*
 * Runs the screen where the baby gets a pyjama, either ready-made through WearSample and Wear or
 * painted on the template in currentDrawClothes. ChooseClothes must have set that template before
 * a pattern, saved design, sticker or painted pyjama is asked for. Opening a panel slides the baby
 * aside, and closing it slides the baby back. Each frame onUpdate turns a press into a flood fill
 * or a grabbed sticker, depending on typeWearSleep. The grabbed sticker stays in currentSticker,
 * where scaling and deleting find it, until another is grabbed or ResetSticker forgets it.
 */
#include "care/pyjama/wear_sleep_scene.h"

#include <bit>

#include "care/wear/baby_wear.h"
#include "engine/input/pointer.h"
#include "engine/tween/tween.h"
#include "foundations/loading/game_scene_manager.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/utils/utils.h"
#include "hub/baby/skelo_utils.h"

namespace nursery {
namespace {

using Config::TUT_HANDGUIDE;

void stopSounds() {
    SoundManager::Ins().StopSoundLoop();
    SoundManager::Ins().StopSound();
}

void slide(Node& baby, float x) {
    // Toggling quickly would otherwise leave two tweens pulling x toward different targets.
    tween::kill(baby);
    tween::moveX(baby, x, 0.4f);
}

} // namespace

void WearSleepScene::onStart() {
    MyUtils::SkeloUtils::SetSkin(*baby, nameOf(Config::currBabyType));
    // Brings the baby back to idle after the greeting or a dressing animation; the test keeps idle
    // from restarting itself.
    baby->completed.add(this, [this](TrackEntry& entry) {
        if (entry.name != animWearIdle) baby->play(animWearIdle, true);
    });
    baby->play(animWearHello);
    stopSounds();
    backBtn->OnPointerClickCallBack_Completed.add(this, &WearSleepScene::TouchBack);
    btnNext->OnPointerClickCallBack_Completed.add(this, &WearSleepScene::OnClickNext);
    toggleDraw->onValueChanged.add(this, &WearSleepScene::OnShowUIDraw);
    toggleSample->onValueChanged.add(this, &WearSleepScene::OnShowUISample);
    tutSample->setActive(!Config::GetTutHandGuide(TUT_HANDGUIDE::WearSleep));
}

void WearSleepScene::TouchBack() {
    stopSounds();
    GameSceneManager::instance().LoadNextScene(Config::GAME_SCENE::Menu);
}

void WearSleepScene::OnClickNext() {
    GameSceneManager::instance().LoadNextScene(Config::GAME_SCENE::Sleep);
}

void WearSleepScene::ShowNext() {
    if (!btnNext->node().isActive()) btnNext->node().require<ZLUIView>().ShowView();
}

void WearSleepScene::MoveBabyOn() {
    // The exchange tests and sets the flag at once, so a second call while the baby is already
    // aside starts no new slide.
    if (!std::exchange(isMoveFirst, true)) slide(baby->node(), -3.89f);
}

void WearSleepScene::MoveBabyOff() {
    if (std::exchange(isMoveFirst, false)) slide(baby->node(), 0);
}

void WearSleepScene::makeRoomForPanel() {
    MoveBabyOn();
    // Opening either panel settles the toggle hint for good, since onStart reads this flag on the
    // next visit.
    Config::SetTutHandGuide(TUT_HANDGUIDE::WearSleep);
    tutSample->setActive(false);
}

void WearSleepScene::OnShowUIDraw(bool isOn) {
    if (!isOn) return MoveBabyOff();
    makeRoomForPanel();
    uiWearSleepDraw->Show();
    uiWearSleepSample->Hide();
}

void WearSleepScene::OnShowUISample(bool isOn) {
    if (isOn) {
        makeRoomForPanel();
        uiWearSleepSample->Show(true);
    } else {
        MoveBabyOff();
        uiWearSleepSample->Hide();
    }
}

// A template that is not set is skipped, so currentDrawClothes may end up null, which Wear allows
// for.
void WearSleepScene::ChooseClothes() {
    currentDrawClothes = Config::isOneYearOld() ? drawClothes1Y : drawClothes3Y;
    for (const auto& clothes : {drawClothes1Y, drawClothes3Y})
        if (clothes) clothes->node().setActive(clothes == currentDrawClothes);
}

void WearSleepScene::showOff() {
    effWear->restart();
    baby->play(dice::pick(animWearShirt));
}

void WearSleepScene::WearSample(const std::string& id) {
    showOff();
    Config::currentSampleWearSleep = id;
    // Clearing the drawn design leaves the sample as the only recorded choice.
    Config::currentDrawWearSleep.clear();
    Wear(0, id);
}

void WearSleepScene::Wear(int indexUI, const std::string& id) {
    if (currentDrawClothes) currentDrawClothes->ResetAttachment();
    BabyWearUtils::Wear(*baby, indexUI, id);
}

// Switches off every slot named by any category in the layout for this baby type; without a layout
// nothing changes.
void WearSleepScene::ResetWear() {
    const auto* layout = DataWearConfig::load(DataWearConfig::pyjamas).find(nameOf(Config::currBabyType));
    if (!layout) return;
    for (const auto& category : layout->wears)
        for (const std::string& slot : category.slotName) MyUtils::SkeloUtils::OffSlot(*baby, slot);
}

void WearSleepScene::WearDraw(bool onlyWear) {
    onlyWear ? currentDrawClothes->SetAttachment() : currentDrawClothes->SetAttachmentAndSaveFile();
    showOff();
}

void WearSleepScene::SetPattern(int id) {
    currentDrawClothes->CreatePattern(id);
}

void WearSleepScene::SetCollection(const SavedDesign& design) {
    currentDrawClothes->InitData(design);
}

void WearSleepScene::SetSticker(const Sprite& icon) {
    currentDrawClothes->parentSticker->buildChild(icon.name(), [&](Node& sticker) {
        // Turns the mask into a layer number: a mask of 256 gives 8. The mask must have exactly
        // one bit set, or grabSticker's raycast and this layer may not agree.
        sticker.layer = std::countr_zero(paintLayerMaskSticker);
        auto& picture = sticker.add<SpriteRenderer>(icon);
        picture.sortingLayer = "UI";
        picture.sortingOrder = stickerOrder;
        picture.insideMasks = true;
        // Without a collider, grabSticker could not hit the sticker.
        sticker.add<Collider>(Shape::around(icon, 0));
    });
}

void WearSleepScene::ScaleSticker(float ratio) {
    if (!currentSticker) return;
    Vec2& scale = currentSticker->scale;
    // The limit is checked before the step, so one step may pass it: at 2, a ratio of 10 gives
    // 2.2, and further growth is refused. Shrinking by 10 from 0.3 gives 0.27 in the same way.
    if (ratio > 0 ? scale.x <= 2 : scale.x >= 0.3f) scale += scale * ratio / 100.0f;
}

void WearSleepScene::DeleteSticker() {
    if (currentSticker) currentSticker->destroy();
}

void WearSleepScene::ResetSticker() {
    // The sticker is only deselected; its node stays on the template.
    currentSticker = nullptr;
    uiToolSticker->Hide();
}

void WearSleepScene::ShowTut(const std::string& anim) {
    const bool show = !anim.empty() && !Config::GetTutHandGuide(TUT_HANDGUIDE::WearSleepDraw);
    animTutDraw->node().setActive(show);
    if (show) animTutDraw->play(anim);
}

void WearSleepScene::EndTutDraw() {
    Config::SetTutHandGuide(TUT_HANDGUIDE::WearSleepDraw);
    animTutDraw->node().setActive(false);
}

void WearSleepScene::onUpdate() {
    if (pointer::pressed() && typeWearSleep == TypeWearSleep::Paint) paintUnderPointer();
    if (pointer::pressed() && typeWearSleep == TypeWearSleep::Sticker) grabSticker();
    if (!currentSticker) return uiToolSticker->Hide();

    if (pointer::held() && pointerReachesStickers()) {
        uiToolSticker->Hide();
        // Only a hold that began on a sticker drags it; any other hold just hides the tools.
        if (isClickToItem) currentSticker->setWorldPosition(Nuvo::Utils::GetMousePosWorld() + offsetSticker);
    } else if (pointer::released()) {
        uiToolSticker->Show();
        isClickToItem = false;
    }
}

void WearSleepScene::paintUnderPointer() {
    const Collider* hit = physics::raycastMeshes(Camera::main(), pointer::screenPosition(), paintLayerMask);
    auto* part = hit ? hit->node().get<PartDrawClothes>() : nullptr;
    if (!part) return;
    part->CreateMeshPaint(false, nullptr);
    part->FloodFill(colorFloodFill);
    EndTutDraw();
}

void WearSleepScene::grabSticker() {
    const Vec2 point = Nuvo::Utils::GetMousePosWorld();
    const Collider* hit = pointerReachesStickers() ? physics::raycast(point, paintLayerMaskSticker) : nullptr;
    // A miss keeps the earlier selection.
    if (!hit) return;
    currentSticker = hit->node();
    isClickToItem = true;
    // Keeps the sticker from jumping to the pointer: grabbed at x 1 with its centre at 1.5, it
    // stays 0.5 to the right throughout the drag.
    offsetSticker = currentSticker->worldPosition() - point;
}

bool WearSleepScene::pointerReachesStickers() const {
    const std::vector<Node*> over = Nuvo::Utils::GetPointerOverUIObject();
    return over.empty() || over.front() == uiRaycastSticker.get();
}

} // namespace nursery
