#include "feeding/eat/baby_eat_manager.h"
#include "feeding/eat/dishes/dishes.h"
#include "feeding/eat/eat_cues.h"
#include "feeding/eat/eat_scene.h"
#include "feeding/eat/food_menu.h"
#include "feeding/eat/tissue.h"
#include "foundations/loading/game_scene_manager.h"
#include "foundations/ui/ui_progress_bar.h"
#include "hub/picker/ui_item_group.h"

namespace nursery {

void EatScene::WireMeal() {
    using Baby = BabyEatManager;
    babyManager->InitBaby(Config::GAME_SCENE::Eat2, {this, &EatScene::BabyManager_CallBack});
    giayLauItem->SetInitMouseCallBack({this, &EatScene::GiayLauItem_CallBack});
    giayLauItem->SetInitTriggerColliderCallBack({this, &EatScene::GiayLauItem_TriggerCollider_CallBack});

    const auto drinking = [this](auto takeAway, void (Baby::*drink)()) {
        return Action<Report>(this, [=, this](Report report) {
            if (report == Report::EVENT_1) ShowTutorial_Dish(Config::TUT_HANDGUIDE::EAT_MILK3K_DRINK);
            if (!FoodReported(report)) return;
            takeAway();
            std::invoke(drink, *babyManager);
            eat::play(AudioType::Eat_drink_milk);
        });
    };
    binhSuaItem->SetInit(drinking([this] { binhSuaItem->node().setActive(false); }, &Baby::SetAnimation_Eating_Milk));
    fruitJuiceItem->SetInit(
        drinking([this] { fruitJuiceItem->node().setActive(false); }, &Baby::SetAnimation_Eating_FruitJuice));
    milk3YItem->InitCallBack(
        drinking([this] { milk3YItem->SetStart_Eating_Milk(); }, &Baby::SetAnimation_Eating_Milk3Y));

    const auto chewing = [this](int* count, auto soil) {
        return Action<int, Report>(this, [=, this](int left, Report report) {
            if (!FoodReported(report)) return;
            babyManager->SetAnimation_Eating_Chew1();
            *count = left;
            std::invoke(soil, *babyManager, left);
        });
    };
    batChaoItem->InitCallBack(chewing(&indexChew, &Baby::SetEat_Chao_Dirty));
    batNguCocItem->InitCallBack(chewing(&indexChew, &Baby::SetEat_Chao_Dirty));
    spaghettiItem->InitCallBack(chewing(&indexChew, &Baby::SetEat_Spaghetti_Dirty));
    yogurtItem->InitCallBack(chewing(&indexChew, &Baby::SetEat_Yogurt_Dirty));
    chickenItem->InitCallBack(chewing(&indexChew, &Baby::SetEat_Chicken_Dirty));
    sausageItem->InitCallBack(chewing(&indexChew, &Baby::SetEat_Sausage_Dirty));
    hambergerItem->InitCallBack(chewing(&indexChew, &Baby::SetEat_Hamberger_Dirty));
    breadItem->InitCallBack(chewing(&indexChew, &Baby::SetEat_Bread_Dirty));
    pizzaItem->InitCallBack(
        chewing(&indexChew, [](Baby& baby, int left) { baby.SetEat_Pizza_Dirty(left, EatPizzaItem::bites); }));
    fruit3yItem->InitCallBack(chewing(&indexFruit3Y, [](Baby&, int) {}));
    cakeItem->InitCallBack(
        {this, [this, chew = chewing(&indexChew, &Baby::SetEat_Cake_Dirty)](int left, Report report) {
             if (report == Report::MOUSE_DOWN) CakeItem_Pressed();
             chew(left, report);
         }});
}

void EatScene::SetBabyLookTarget(Node& target) {
    if (!isKhongAn) babyManager->SetStart_MixBlend(target);
}

void EatScene::SetBaby_EndLookTarget() {
    babyManager->isMixBlend = false;
}

bool EatScene::FoodReported(Report report) {
    if (report == Report::MOUSE_DOWN) GameSceneManager::instance().TutHide_HandGuide();
    if (report == Report::TRIGGER_ENTER && !isKhongAn) babyManager->Set_MouthOpen();
    if (report == Report::TRIGGER_EXIT && !isKhongAn) babyManager->SetIdle();
    return report == Report::MOUSE_UP;
}

void EatScene::CakeItem_Pressed() {
    HideEatQuest();
    if (menuGroup->isActiveAndEnabled()) menuGroup->HideMenuGroup();
    if (UiItemGroup->isActiveAndEnabled()) UiItemGroup->HideGroup();
}

void EatScene::BabyManager_CallBack(Config::BABY_ACTION_TYPE action) {
    using enum Config::BABY_ACTION_TYPE;
    switch (action) {
        case EAT_MILK_FINISHED:
            binhSuaItem->SetEatMilk_Finished();
            StartWiping();
            break;
        case EAT_FRUITJUICE_FINISHED:
            CupEmptied();
            break;
        case EAT_CHEW_FINISHED:
            ChewFinished();
            break;
        case EAT_MILK_FINISHED2:
            if (IsEatingFruitPlate()) Config::isCompleteQuestTemp = true;
            SetEatQuestFinished(currGameType);
            break;
        case EAT_FULL:
            ShowNextQuest();
            break;
        default:
            break;
    }
}

void EatScene::CupEmptied() {
    if (Config::isOneYearOld()) {
        fruitJuiceItem->SetEatFruitJuice_Finished();
        StartWiping();
        babyManager->SetFruitJuice_WashMouth_Init();
    } else if (currMilk3yType == Config::MILK3Y_TYPE::MILK) {
        milk3YItem->itemCoc->SetItemCoc_Finished();
        StartWiping();
        babyManager->SetMilk_WashMouth_Init();
    }
}

void EatScene::ChewFinished() {
    if (IsEatingFruitPlate()) {
        eat::play(AudioType::Eat_wash_mouth_finished);
        if (indexFruit3Y == 0) babyManager->SetAnimation_Happy();
    } else if (indexChew <= 0) {
        StartWiping();
    }
}

bool EatScene::IsEatingFruitPlate() const {
    return !Config::isOneYearOld() && currGameType == EAT_GAMETYPE::HOAQUA;
}

void EatScene::StartWiping() {
    giayLauItem->SetGiayLau_Enable();
    giayLauValue = 1;
    hopGiayItem->StartAnimatiom();
    ShowTutorial_Drag(Config::TUT_HANDGUIDE::EAT_WASH_MOUTH);
    progressBar->Show();
}

void EatScene::GiayLauItem_CallBack(Report report) {
    if (report == Report::MOUSE_DOWN) {
        GameSceneManager::instance().TutHide_HandGuide();
        babyManager->SetAnimation_WashMouth_Start222();
        hopGiayItem->StopAnimation();
    } else if (report == Report::MOUSE_UP && giayLauValue > 0) {
        babyManager->SetIdle();
        hopGiayItem->StartAnimatiom();
    }
}

void EatScene::GiayLauItem_TriggerCollider_CallBack(const std::string& tag) {
    if (tag != EatGiayLauItem::mouthTag) return;
    giayLauValue -= 0.2f;
    if (giayLauValue <= 0.01f) giayLauValue = 0;
    progressBar->Show222(1 - giayLauValue);
    if (giayLauValue > 0) {
        eat::play(AudioType::Eat_wash_mouth);
        babyManager->Set_WashMouth_Value(giayLauValue);
        return;
    }
    for (const auto& sparkles : listEfxLauMieng) {
        sparkles->node().setActive(true);
        sparkles->play();
    }
    giayLauItem->SetGiayLau_Disable();
    giayLauItem->SetGiayLau_Finished();
    babyManager->SetWashMouth_Finised();
    Config::isCompleteQuestTemp = true;
}

} // namespace nursery
