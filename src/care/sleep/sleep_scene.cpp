/*
 * Directs the bedtime routine, from the cold baby and the pulled blanket through rocking, toys and
 * lamp to the alarm and the next quest. The current step in stepManager decides which swipes and
 * taps count, and one-time flags keep a step from being completed twice. A tap goes to the item's
 * Select first and then to ShowGroupItem, which opens a picker, puts the baby to sleep or wakes
 * it. The night ends through WakeUp, reached directly or once enough mosquitoes have been counted,
 * and the finished waking animation brings up the quest.
 */
#include "care/sleep/sleep_scene.h"

#include "engine/base/strings.h"
#include "engine/graphics/camera.h"
#include "engine/input/pointer.h"
#include "engine/physics/physics.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween.h"
#include "foundations/config/config.h"
#include "foundations/loading/game_scene_manager.h"
#include "foundations/props/swipe_detector.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/ui/animation_object.h"
#include "foundations/ui/callback_on_enable.h"
#include "foundations/utils/utils.h"
#include "hub/baby/skelo_utils.h"
#include "services/ads/zandle_advertising.h"
#include "services/analytics/zandle_manager.h"

namespace nursery::Sleep {
namespace {

constexpr const char* tutorialKey = "SleepScene";
constexpr const char* windowOpen = "mo";
constexpr const char* windowClosing = "mo>dong";
constexpr int mosquitoCount = 5, swingCount = 4;
constexpr float nightSeconds = 3;

void play(AudioType sound) {
    SoundManager::Ins().PlaySound(sound);
}

} // namespace

bool SleepScene::IsTutorial() {
    // The tutorial lasts until the alarm clock is tapped, as ItemClock::Select calls EndTutorial.
    return settings::getInt(tutorialKey) == 0;
}

void SleepScene::EndTutorial() {
    settings::setInt(tutorialKey, 1);
    settings::saveSoon();
}

void SleepScene::onEnable() {
    SoundManager::Ins().StopMusic();
}

void SleepScene::onStart() {
    // Depends on ShowQuest having filled currBabyOrderInfo, which names the scene to load.
    ZandleAdvertising::InterstitialAdCompleted.add(
        this, [this] { GameSceneManager::instance().LoadNextScene(currBabyOrderInfo.nameScene); });
    if (ZandleManager::instance) ZandleManager::instance->LogCurrentScene("sleep", lowerCase(node().name));
    HomeSceneBase::onStart();
    // Rolled once, so the meadow follows the bears either throughout this visit or not at all.
    isRandomSheep = dice::between(0, 9) > 2;
    renderBG->sprite = Config::isBoy() ? bgBoy : bogGirl;
    isLocking = false;
    UiItemGroup->InitCallBack({this, &SleepScene::picked});
    baby->completed.add(this, &SleepScene::babyAnimationCompleted);
    setUpWindow();
    start(OnStart(), "OnStart");
    if (IsTutorial()) UiItemGroup->node().require<CallbackOnEnable>().setEnabled(false);
}

void SleepScene::onDestroy() {
    HomeSceneBase::onDestroy();
    // The event does not belong to this scene, and its handler captures the scene, so it must not
    // stay behind.
    ZandleAdvertising::InterstitialAdCompleted.remove(this);
}

void SleepScene::setUpWindow() {
    cuaSoAnimation->completed.add(this, [this](TrackEntry& entry) {
        // With an open window the routine waits for the closing animation to finish, not just for
        // the tap.
        if (entry.name != windowClosing) return;
        tutWindow->setActive(false);
        beginRoutine();
    });
    // Only squarer screens can have the open window: 4:3, about 1.33, qualifies, while 16:9, about
    // 1.78, does not.
    if (screen::aspect() <= 1.5f) {
        if (dice::between(0, 4) < 3) isCuaSo_Open = true;
        if (isCuaSo_Open) cuaSoAnimation->play(windowOpen, true);
    }
    tutWindow->setActive(isCuaSo_Open);
}

Routine SleepScene::OnStart() {
    baby->play(animSleep, true);
    co_await seconds(2);
    // A window shut early starts the routine before these two seconds are over, so the blanket may
    // already be up; the baby must not turn cold again.
    if (isSwipeBlanket) co_return;
    play(AudioType::Sleep_Cold);
    baby->play(animCool, true);
    if (!isCuaSo_Open) beginRoutine();
}

// A window that is shut at once asks twice, which would skip the blanket.
void SleepScene::beginRoutine() {
    if (stepManager->currentStep == Step::opening) stepManager->NextStep();
}

void SleepScene::onUpdate() {
    // Each stroke counts once: an early swipe must not wait for its step.
    const SwipeType stroke = std::exchange(SwipeDetector::Ins->type, SwipeType::None);
    hints->setActive(!isLocking && !sheepCountUI->isActive() && !UiItemGroup->node().isActive());
    // The stroke has been used up by now, so one made over the meadow cannot act after it closes.
    if (sheepCountUI->isActive()) return;

    if (pointer::released() && !pointer::cancelled() && stroke == SwipeType::Click) tapped();
    if (stroke == SwipeType::Up && !isSwipeBlanket && stepManager->currentStep == Step::pullBlanket) pullBlanket();
    if ((stroke == SwipeType::Left || pointer::pressed()) && !isSwipeBed && stepManager->currentStep == Step::rockBed) {
        isSwipeBed = true;
        SwipeBed(1);
        if (IsTutorial()) stepManager->CompleteStep(true);
    }
}

void SleepScene::tapped() {
    const Collider* hit = physics::raycast(Nuvo::Utils::GetMousePosWorld());
    ItemSleep* item = hit && !UiItemGroup->node().isActive() ? hit->node().get<ItemSleep>() : nullptr;
    if (!item) return;
    // The window can be shut at any step, and it never reaches Select.
    if (item->id == ItemId::window && isCuaSo_Open) {
        isCuaSo_Open = false;
        cuaSoAnimation->play(windowClosing);
        return;
    }
    const int step = stepManager->currentStep;
    const bool isItsTurn = item->idStep == step;
    const bool isFreePlay = step >= Step::firstFree && step <= Step::lastFree;
    const bool isBusy = isLocking || !Nuvo::Utils::GetPointerOverUIObject().empty();
    // In the tutorial only the item's own step matters. Otherwise an item answers at its step or
    // in the free range, and not while the scene is locked or UI lies under the pointer.
    if (IsTutorial() ? !isItsTurn : !(isItsTurn || isFreePlay) || isBusy) return;
    item->Select();
    // Must follow Select, which sets the lamp's and the clock's flags that are read here.
    ShowGroupItem(*item);
}

void SleepScene::pullBlanket() {
    isSwipeBlanket = true;
    tween::moveY(blanketRender->node(), 1.11f, 0.4f).relative();
    baby->play(animSleep, true);
    play(AudioType::Sleep_OutCold);
    stepManager->CompleteStep(true);
}

void SleepScene::ShowGroupItem(ItemSleep& item) {
    currentIdItem = item.id;
    if (item.id == ItemId::blanket || item.id == ItemId::bear) {
        UiItemGroup->dataItemGroup = &DataItemGroup::load("Data/Sleep/DataItemGroup" + item.nameItem);
        ShowUIGroupItem();
    } else if (item.id == ItemId::lamp) {
        auto& lamp = item.node().require<ItemLamp>();
        // The lamp's state is tested first, so a tap that came too early and left it on does not
        // use up the one chance to fall asleep.
        if (!lamp.isOn && !std::exchange(lamp.isClick, true)) fallAsleep();
    } else if (item.id == ItemId::clock && item.isSelect && !std::exchange(itemClock->isClick, true)) {
        play(AudioType::Sleep_WakeUp);
        baby->play(animWakeUp);
    }
}

void SleepScene::ShowUIGroupItem() {
    UiItemGroup->ShowItemGroup();
}

void SleepScene::OnClickCloseUIGroupItem() {
    UiItemGroup->HideGroup();
}

void SleepScene::OnClickCloseGroupItem(bool isBtnClose) {
    // A picker on its way out has had its step; another would carry the count past the lamp.
    if (isBtnClose ? !UiItemGroup->view().IsHiding() : !IsTutorial()) stepManager->CompleteStep(true);
}

void SleepScene::picked(UIItemBase* cell, Config::Item_State state) {
    // Other states return before the exchange and so do not take the lock. A choice takes it for a
    // second, which keeps a double tap from completing two steps.
    if (state != Config::Item_State::CHOOSE || std::exchange(isLockUIGroup, true)) return;
    invoke("UnlockUIGroup", 1, [this] { isLockUIGroup = false; });
    UiItemGroup->HideGroup();
    if (currentIdItem == ItemId::bear) {
        pickedBear(*cell);
    } else if (currentIdItem == ItemId::blanket) {
        // Cell ids count from 1, so "3" takes the sprite at index 2; an id that is no number or is
        // out of range throws.
        blanketRender->sprite = Sprite::load(iconBlanketOpen.at(std::stoi(cell->id) - 1));
        stepManager->CompleteStep(true);
    }
}

void SleepScene::pickedBear(const UIItemBase& cell) {
    EquipBear(cell.iconSprite.name());
    baby->play(animBear);
    play(AudioType::Sleep_bear);
    stepManager->CompleteStep(!isRandomSheep);
    if (!isRandomSheep) return;
    auto& meadow = sheepCountUI->require<AnimationObject>();
    meadow.onHideCompleteCallback.add(this, [this] {
        // However often the meadow is shown and hidden, only the first hiding completes the step.
        if (!std::exchange(isBearNextStep, true)) stepManager->CompleteStep(true);
    });
    meadow.Show();
}

void SleepScene::EquipBear(const std::string& regionName) {
    MyUtils::SkeloUtils::Remap(*baby, slotBear, "clothes/bear/" + regionName, regionName,
                               Atlas::load("Bear/" + regionName + "_Atlas"));
}

// Calls itself after each swing to both sides until the rocking has died down. The swings lean 4,
// 3, 2 and 1 degrees at speeds 6, 5, 4 and 3; the fifth call levels the bed and allows a new
// rocking.
void SleepScene::SwipeBed(int sign) {
    const int swing = countSwipeBed++;
    if (swing >= swingCount) {
        tween::kill(*bed);
        tween::rotate(*bed, 0, 1);
        countSwipeBed = 0;
        isSwipeBed = false;
        SwipeDetector::Ins->type = SwipeType::None;
        return;
    }
    // The last rocking may still be settling.
    if (swing == 0) tween::kill(*bed);
    const auto lean = [this, swing](int side) {
        return tween::rotate(*bed, float(side * (swingCount - swing)), float(6 - swing))
            .speedBased()
            .ease(Ease::Linear);
    };
    lean(sign).onComplete(this, [=, this] { lean(-sign).onComplete(this, [=, this] { SwipeBed(sign); }); });
}

void SleepScene::StartYawnSleep() {
    start(IYawnSleep(), "IYawnSleep");
}

void SleepScene::StopYawnSleep() {
    stopRoutines("IYawnSleep");
    isYawnSleep = false;
}

Routine SleepScene::IYawnSleep() {
    co_await seconds(2);
    isYawnSleep = true;
    // Never ends by itself; StopYawnSleep has to stop the routine by its name.
    while (true) {
        play(AudioType::Sleep_Yawn);
        baby->play(animYawn);
        co_await seconds(float(dice::between(6, 9)));
    }
}

void SleepScene::fallAsleep() {
    // Has to come first, or the next yawn would replace the sleeping animation.
    StopYawnSleep();
    play(AudioType::Sleep_Sleeping);
    baby->play(animSleeping, true);
    if (dice::value() > 0.3f)
        mosquito->setActive(true);
    else
        WakeUp();
}

void SleepScene::CheckWakeUp() {
    // Four reports change nothing; the fifth wakes the baby.
    if (++countMosquito >= mosquitoCount) WakeUp();
}

void SleepScene::WakeUp() {
    start(IWakeUp(), "IWakeUp");
}

Routine SleepScene::IWakeUp() {
    // The hands and the wait below share one duration, so the clock arrives as the light returns.
    itemClock->FastRotate(nightSeconds);
    co_await seconds(nightSeconds);
    animLight->setBool("isOff", false);
    // The step moves on before the ringing, because the clock's Select goes by the step.
    stepManager->NextStep();
    itemClock->Jump();
}

void SleepScene::babyAnimationCompleted(TrackEntry& entry) {
    if (entry.name == animYawn || entry.name == animBear) {
        // Yawning and hugging the bear play once, so sleep has to be started again after them.
        baby->play(animSleep, true);
    } else if (entry.name == animWakeUp) {
        Config::isCompleteQuestTemp = true;
        ShowQuest();
        baby->play(animIdle, true);
    }
}

void SleepScene::ShowQuest() {
    // A copy, so dropping the last order on Android leaves the shared configuration whole.
    std::vector<ConfigBabyOrderInfo> listIndexConfigBaby = configBabyOrders->listConfigBabyOrders;
    if (Nuvo::Utils::IsAndroid() && !listIndexConfigBaby.empty()) listIndexConfigBaby.pop_back();
    // Shuffling makes the first suitable order a random one; if none suits this baby, no quest
    // appears.
    for (const ConfigBabyOrderInfo& request : Nuvo::UtilsExtension::Shuffle(listIndexConfigBaby)) {
        using enum Config::GAME_SCENE;
        if (request.nameScene == MenuMiniGame || request.nameScene == BrushTeeth) continue;
        if (!request.suits(Config::currBabyType)) continue;
        // Stored before the button is set up, since the handler that runs after the ad reads the
        // target scene from here.
        currBabyOrderInfo = request;
        questGroup->setActive(true);
        imgQuest->sprite = request.icon;
        questGroup->require<ZLUIView>().ShowView();
        btnQuest->OnPointerClickCallBack_Completed.add(
            this, [] { ZandleAdvertising::ShowInterstitialAd(nameOf(Config::ADS_TYPE::from_bedroom)); });
        return;
    }
}

} // namespace nursery::Sleep
