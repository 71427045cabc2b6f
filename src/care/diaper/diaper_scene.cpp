/*
 * Leads the diaper change from the crying baby to the picked diaper. `ICry` repeats until a tape
 * is opened; once both are open, `ShowSuprise` brings in the tray and starts step 1. `HandleProps`
 * passes presses, carrying and releases to the props, which report their steps through
 * `PlayAnimIntStep`. `Picked` dresses the baby in the choice, records it and plays the happy clip.
 */
#include "care/diaper/diaper_scene.h"

#include "care/wear/baby_wear.h"
#include "care/wear/wear_scene.h"
#include "engine/base/strings.h"
#include "engine/input/pointer.h"
#include "foundations/config/config.h"
#include "foundations/props/swipe_detector.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/utils/utils.h"
#include "hub/baby/skelo_utils.h"
#include "services/analytics/zandle_manager.h"

namespace nursery::Diaper {
namespace {

constexpr std::string_view diaperSlot = "clothes/silent", overallsSlot = "clothes/overalls";

} // namespace

void DiaperScene::onStart() {
    if (ZandleManager::instance) ZandleManager::instance->LogCurrentScene("diaper", lowerCase(node().name));
    HomeSceneBase::onStart();
    // Ends the looped clapping that `Picked` starts, as soon as the happy clip is over.
    baby->completed.add(this, [this](TrackEntry& entry) {
        if (entry.name != animHappy) return;
        SoundManager::Ins().StopSoundLoop();
        baby->play(animIdle, true);
    });
    UiItemGroup->InitCallBack({this, &DiaperScene::Picked});
    // The tray waits at x -9.45 until `ShowSuprise` slides it to -4.51.
    parentItem->setWorldPosition({-9.45f, -1.25f});
    Nuvo::UtilsExtension::StartDelayMethod(*this, 0.1f, [this] { DressBaby(); });
    start(ICry(), "ICry");
}

void DiaperScene::DressBaby() {
    EquipDiaper(diaperSlot, "silent", "1");
    auto& wear = baby->node().require<BabyWear>();
    wear.InitData();
    wear.Wear(Config::currBabyType == Config::BABY_TYPE::girl_1y ? 1 : 0, "1");
}

// Does not end by itself: a round is 2.6 s of crying and 2 s of calm, 4.6 s in all, and `OpenTape`
// stops it by the name "ICry".
Routine DiaperScene::ICry() {
    for (;;) {
        SoundManager::Ins().PlaySound(AudioType::Diaper_Cry, "Diaper", true);
        baby->play(animCry, true);
        co_await seconds(2.6f);
        SoundManager::Ins().StopSoundLoop();
        baby->play(animDiaper, true);
        co_await seconds(2);
    }
}

void DiaperScene::onUpdate() {
    HandleProps();
    // Taking the swipe also resets it, so one gesture is handled in a single frame.
    const SwipeType swipe = std::exchange(SwipeDetector::Ins->type, SwipeType::None);
    if (swipe == SwipeType::Right) ShowSwipeRight();
    if (swipe == SwipeType::Left) ShowSwipeLeft();
}

void DiaperScene::HandleProps() {
    const Vec2 finger = Nuvo::Utils::GetMousePosWorld(*_camera);
    if (const Collider* hit = pointer::pressed() ? physics::raycast(finger, layerItemSource) : nullptr) {
        currentItem = hit->node().get<ItemDiaperBase>();
        currentItem->Select();
        posStartItem = hit->node().worldPosition();
    }
    if (!currentItem) return;
    if (pointer::held() && currentItem->canMove) currentItem->node().setWorldPosition(finger);
    if (!pointer::released()) return;
    // Over a target the prop gets a second `Select` and is not sent back; elsewhere it returns to
    // its start and gets `UnSelect`. A prop's `Select` must therefore bear two calls in one carry.
    if (physics::raycast(finger, layerItemTarget)) return currentItem->Select();
    currentItem->node().setWorldPosition(posStartItem);
    currentItem->UnSelect();
}

void DiaperScene::PlayAnimIntStep(int step) {
    // Odd steps go idle before the number is set; even ones go idle after it, in `finishStep`.
    if (step % 2 != 0) PlayAnimIdle();
    anim->setInteger("step", step);
}

void DiaperScene::OpenTape(bool& isOpen, SkeletonAnimation& tape, Node& arrow) {
    if (std::exchange(isOpen, true)) return;
    SoundManager::Ins().PlaySoundOneTime(AudioType::Diaper_Unwrap);
    stopRoutines("ICry");
    // The routine may be stopped in mid-cry, with its looped sound still playing.
    SoundManager::Ins().StopSoundLoop();
    baby->play(animDiaper, true);
    tape.play(animStickOpen);
    arrow.setActive(false);
    invoke("ShowSuprise", 1, [this] { ShowSuprise(); });
}

void DiaperScene::ShowSuprise() {
    // Opening a tape calls this 1 s later; a call that finds the other tape still closed does
    // nothing.
    if (!isSwipeLeft || !isSwipeRight) return;
    HideTapes();
    SoundManager::Ins().StopSoundLoop();
    SoundManager::Ins().PlaySound(AudioType::Diaper_Baby_Lock);
    baby->play(animSuprise, true);
    diaperDirty->setActive(true);
    trash->setActive(true);
    tween::moveX(*parentItem, -4.51f, 0.4f).onComplete(this, [this] { PlayAnimIntStep(1); });
    EquipDiaper(diaperSlot, "silent", "1");
}

void DiaperScene::HideTapes() {
    animStickLeft->node().setActive(false);
    animStickRight->node().setActive(false);
}

void DiaperScene::EquipDiaper(std::string_view slotName, const std::string& regionName, const std::string& id) {
    // For "silent" and "1" the region is silent1 and the atlas clothes/silent/silent1_Atlas. The
    // overalls come from the same folder.
    const std::string folder = "clothes/silent/", region = regionName + id;
    MyUtils::SkeloUtils::SetAttachment(*baby, slotName, folder, region, Atlas::find(folder + region + "_Atlas"));
}

void DiaperScene::WipeAppear() {
    paper->setActive(true);
    chalk->setActive(true);
}

void DiaperScene::Picked(UIItemBase* cell, Config::Item_State state) {
    if (state != Config::Item_State::CHOOSE) return;
    effChoose->play();
    SoundManager::Ins().PlaySound(AudioType::Diaper_Clapping, "Diaper", true);
    HideTapes();
    EquipDiaper(diaperSlot, "silent", cell->id);
    // Another choice empties the overalls slot, or the overalls of an earlier pick would stay on
    // over the new diaper.
    if (cell->id == BabyWearUtils::diaperWithOveralls)
        EquipDiaper(overallsSlot, "overall_silent", cell->id);
    else
        MyUtils::SkeloUtils::OffSlot(*baby, overallsSlot);
    Config::isCompleteQuestTemp = true;

    // A baby in a suit wears no diaper, and gets this one when the suit comes off.
    const std::string babyName = nameOf(Config::currBabyType);
    if (Config::GetCurrItemType(Config::ITEM_TYPE::Wear_1y_Diaper, babyName) != DataItemGroup::noneId)
        Config::SetCurrItemType(Config::ITEM_TYPE::Wear_1y_Diaper, cell->id, babyName);
    Wear::WearScene::SetIdItemDiaperWearing(cell->id);

    baby->play(animHappy);
    effWin->play();
}

} // namespace nursery::Diaper
