#pragma once

#include "care/sleep/item_sleep.h"
#include "care/sleep/step_manager.h"
#include "engine/ui/image.h"
#include "foundations/data/config_baby_order.h"
#include "hub/scene_base/home_scene_base.h"

namespace nursery::Sleep {

/// The bedroom: the child tucks the baby in, plays it a lullaby, puts out the light and wakes it in the morning.
class SleepScene : public HomeSceneBase {
public:
    static inline Ref<SleepScene> Ins;

    Ref<SkeletonAnimation> baby;
    std::string animIdle, animSleep, animSleeping, animCool, animYawn, animWakeUp, animBear;
    std::string slotBear;

    Ref<SpriteRenderer> blanketRender;
    /// The blanket's looks, by picker id - 1: resource paths, so that only the one in use is loaded.
    std::vector<std::string> iconBlanketOpen;
    Ref<Node> bed;
    Ref<Animator> animLight;
    Ref<ItemClock> itemClock;
    /// The window.
    bool isCuaSo_Open = false;
    Ref<SkeletonAnimation> cuaSoAnimation;
    Ref<Node> tutWindow;
    Sprite bgBoy, bogGirl;
    Ref<SpriteRenderer> renderBG;
    Ref<StepManager> stepManager;
    /// The parent of the steps' hints, which rest while a toy, the picker or the meadow keeps taps from the room.
    Ref<Node> hints;
    Ref<Node> mosquito, sheepCountUI;

    const ConfigBabyOrder* configBabyOrders = nullptr;
    Ref<Node> questGroup;
    Ref<Image> imgQuest;
    Ref<ZLUIButton> btnQuest;
    ConfigBabyOrderInfo currBabyOrderInfo;

    bool isSwipeBlanket = false, isSwipeBed = false;
    /// A toy is playing.
    bool isLocking = false;
    /// This visit has sheep to count.
    bool isRandomSheep = false;
    bool isYawnSleep = false;
    int countMosquito = 0;

    static bool IsTutorial();
    static void EndTutorial();

    void ShowGroupItem(ItemSleep& item);
    void ShowUIGroupItem();
    void OnClickCloseUIGroupItem();
    void OnClickCloseGroupItem(bool isBtnClose);
    void EquipBear(const std::string& regionName);
    void SwipeBed(int sign);
    void StartYawnSleep();
    void StopYawnSleep();
    /// One mosquito fewer; the morning follows the last.
    void CheckWakeUp();
    void WakeUp();
    void ShowQuest();

    void onCreate() override { Ins = this; }
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    Routine OnStart();
    Routine IYawnSleep();
    Routine IWakeUp();
    void setUpWindow();
    void beginRoutine();
    void tapped();
    void pullBlanket();
    void fallAsleep();
    void picked(UIItemBase* cell, Config::Item_State state);
    void pickedBear(const UIItemBase& cell);
    void babyAnimationCompleted(TrackEntry& entry);

    int currentIdItem = 0, countSwipeBed = 0;
    bool isLockUIGroup = false, isBearNextStep = false;
};

} // namespace nursery::Sleep
