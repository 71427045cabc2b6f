/*
 * Turns the finger into bath play and decides when the Next button appears. On a press `pressProp`
 * picks a prop, while the finger stays down `rub` soaps whichever part is open, and on a lift
 * `letGo` closes the rub and returns the sponge. `stateHair` and `stateBody` gate the rubbing, and
 * `step` rises in the foam checks and at the end of the rinses. The button comes from
 * `CheckComplete` outside the tutorial and from `ChooseOneItemPlay` within it.
 */
#include "care/bath/shower_scene.h"

#include "care/bath/item_valve.h"
#include "engine/base/strings.h"
#include "engine/input/pointer.h"
#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "foundations/config/config.h"
#include "foundations/loading/game_scene_manager.h"
#include "foundations/sound/sound_manager.h"
#include "services/analytics/zandle_manager.h"

namespace nursery::Shower {
namespace {

constexpr const char* tutorialKey = "ShowerTutorial";

} // namespace

void ShowerScene::onStart() {
    SoundManager::Ins().PlaySound(AudioType::Shower_temp);
    if (ZandleManager::instance) ZandleManager::instance->LogCurrentScene("shower", lowerCase(node().name));
    HomeSceneBase::onStart();

    // A stored 0 means that the tutorial has not been finished. `EndTutorial` stores 1 but leaves
    // `isTut` as it is for this visit.
    isTut = settings::getInt(tutorialKey) == 0;
    btnNext->node().setActive(false);
    btnNext->OnPointerClickCallBack_Completed.add(this, &ShowerScene::GoToDrying);
    baby->started.add(this, &ShowerScene::babyClipStarted);
    baby->completed.add(this, &ShowerScene::babyClipEnded);
    baby->signalled.add(this, &ShowerScene::babySignalled);
    parentHairDirty->setActive(false);
    parentBodyDirty->setActive(false);
    posStartCurrentItem = cottonItem->worldPosition();

    if (isTut)
        PlayHand("OpenWater");
    else
        start(IWaitTutOpenWater(), "IWaitTutOpenWater");
    SetHairWet(false);
    SetBodyWet(false);
    SetGelBody(0);
    SetGelHair(0);
}

// Sets the hand directly, because `PlayHand` drops unforced hints outside the tutorial.
Routine ShowerScene::IWaitTutOpenWater() {
    co_await seconds(2);
    lastAnimHandPlay = "OpenWater";
    animHand->play(lastAnimHandPlay);
}

void ShowerScene::onUpdate() {
    if (pointer::pressed())
        pressProp();
    else if (pointer::held() && step >= GetMinStepCanPlay())
        rub();
    if (pointer::released()) letGo();
}

void ShowerScene::pressProp() {
    const Collider* hit = pointer::isClaimed() ? nullptr : physics::raycast(pointer::worldPosition(), layerItem);
    auto* prop = hit ? hit->node().get<ItemShower>() : nullptr;
    if (!prop) return;
    if (auto* sponge = dynamic_cast<ItemCotton*>(prop)) {
        // The sponge is taken up even while `isLock` is set, as the lock is tested below.
        itemCotton = sponge;
        // `lastAnimHandPlay` stays "Cotton", so the same hint is not played again and
        // "PlayItemBoat" stays blocked.
        if (lastAnimHandPlay == "Cotton") animHand->play("Hide");
    }
    if (isLock) return;
    prop->Select();
    // A valve that is off after its `Select` does not become the current prop, so the previous one
    // stays selected.
    if (dynamic_cast<ItemValve*>(prop) && !ItemValve::isOn) return;
    if (currentItem && currentItem.get() != prop) currentItem->UnSelect();
    currentItem = prop;
}

void ShowerScene::rub() {
    // Completion can be noticed up to nine frames late here; `letGo` checks at once.
    const bool isCheckDue = gameTime::frame() % 10 == 0;
    if (stateHair == 1) {
        boxHair->setActive(true);
        boxHair->setWorldPosition(pointer::worldPosition());
        if (isCheckDue) CheckHairComplete();
    } else if (stateBody == 1) {
        boxHair->setWorldPosition({1000, 0});
        boxHair->setActive(false);
        if (itemCotton) itemCotton->node().setWorldPosition(pointer::worldPosition());
        if (isCheckDue) CheckBodyComplete();
    }
}

void ShowerScene::letGo() {
    // The finger can lift between two checks. A rub left open would then outlast the rinse, and could never end.
    if (stateHair == 1) CheckHairComplete();
    if (stateBody == 1) CheckBodyComplete();

    boxHair->setActive(false);
    if (step == 7) cottonItem->setWorldPosition(posStartCurrentItem);
    if (itemCotton) itemCotton->node().setWorldPosition(itemCotton->posStart);
    itemCotton = nullptr;
}

void ShowerScene::CheckComplete() {
    if (isTut) return;
    countItemPlayed = std::min(countItemPlayed + 1, 2);
    if (countItemPlayed == 2) showNext();
}

void ShowerScene::PlayHand(const std::string& name, bool isForce) {
    if (!isTut && name != "Hide" && !isForce) return;
    // A repeated name is dropped even when it is forced.
    if (name == lastAnimHandPlay || (lastAnimHandPlay == "Cotton" && name == "PlayItemBoat")) return;
    lastAnimHandPlay = name;
    animHand->play(name);
}

// Marks each active toy once. With five fresh toys the first call counts 5 and lets the tutorial
// go on; the next counts 0 and, in the tutorial, ends it and shows the Next button.
void ShowerScene::ChooseOneItemPlay() {
    int hinted = 0;
    for (const auto& toy : itemPlay) {
        if (!toy || !toy->node().isActive() || toy->isTut) continue;
        toy->isTut = true;
        PlayHand(toy->nameHand);
        ++hinted;
    }
    if (hinted > 2 || !isTut) return;
    EndTutorial();
    showNext();
}

void ShowerScene::EndTutorial() {
    settings::setInt(tutorialKey, 1);
}

void ShowerScene::showNext() {
    if (btnNext->node().isActive()) return;
    btnNext->node().setActive(true);
    btnNext->node().require<ZLUIView>().ShowView();
}

void ShowerScene::GoToDrying() {
    SoundManager::Ins().StopSoundLoop();
    SoundManager::Ins().StopSound();
    Config::isCompleteQuestTemp = true;
    GameSceneManager::instance().LoadNextScene(Config::GAME_SCENE::WearShower);
}

} // namespace nursery::Shower
