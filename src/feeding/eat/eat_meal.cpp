/*
 * Runs a meal from the first touch of a dish to a clean mouth. The dishes, the drinks and the
 * tissue report to the callbacks wired here, which pass on to the baby what it should do. When an
 * eating animation ends, the baby reports back through BabyManager_CallBack, and that starts the
 * wiping, counts the food or shows the next wish. The dish counters and giayLauValue carry the
 * state between these separate calls.
 */
#include "feeding/eat/baby_eat_manager.h"
#include "feeding/eat/dishes/dishes.h"
#include "feeding/eat/eat_cues.h"
#include "feeding/eat/eat_scene.h"
#include "feeding/eat/food_menu.h"
#include "feeding/eat/tissue.h"
#include "foundations/ui/ui_progress_bar.h"
#include "hub/picker/ui_item_group.h"

namespace nursery {

// Init calls this before anything is served, since without these callbacks a dish could be dragged
// but the scene would hear nothing of it.
void EatScene::WireMeal() {
    babyManager->InitBaby(Config::GAME_SCENE::Eat2, {this, &EatScene::BabyManager_CallBack});
    giayLauItem->SetInitMouseCallBack({this, &EatScene::GiayLauItem_CallBack});
    giayLauItem->SetInitTriggerColliderCallBack({this, &EatScene::GiayLauItem_TriggerCollider_CallBack});
    binhSuaItem->SetInit({this, &EatScene::BinhSuaItem_CallBack});
    fruitJuiceItem->SetInit({this, &EatScene::FruitJuiceItem_CallBack});
    milk3YItem->InitCallBack({this, &EatScene::Milk3y_CallBack});
    batChaoItem->InitCallBack({this, &EatScene::BatChaoItem_CallBack});
    batNguCocItem->InitCallBack({this, &EatScene::BatNguCocItem_CallBack});
    spaghettiItem->InitCallBack({this, &EatScene::SpaghettiItem_CallBack});
    yogurtItem->InitCallBack({this, &EatScene::YogurtItem_CallBack});
    chickenItem->InitCallBack({this, &EatScene::ChickenItem_CallBack});
    sausageItem->InitCallBack({this, &EatScene::SausageItem_CallBack});
    hambergerItem->InitCallBack({this, &EatScene::HambergerItem_CallBack});
    breadItem->InitCallBack({this, &EatScene::BreadItem_CallBack});
    pizzaItem->InitCallBack({this, &EatScene::PizzaItem_CallBack});
    cakeItem->InitCallBack({this, &EatScene::CakeItem_CallBack});
    fruit3yItem->InitCallBack({this, &EatScene::Fruit3yItem_CallBack});
}

void EatScene::SetBabyLookTarget(Node& target) {
    if (!isKhongAn) babyManager->SetStart_MixBlend(target);
}

// This does not ask about a refusal, so a look that began before the baby refused is ended as
// well.
void EatScene::SetBaby_EndLookTarget() {
    babyManager->isMixBlend = false;
}

// A refusing baby neither opens its mouth for food that comes near nor goes back to idle when it
// leaves, which keeps the refusing pose in place.
bool EatScene::FoodReported(Report report) {
    if (report == Report::MOUSE_DOWN) eat::hideHint();
    if (report == Report::TRIGGER_ENTER && !isKhongAn) babyManager->Set_MouthOpen();
    if (report == Report::TRIGGER_EXIT && !isKhongAn) babyManager->SetIdle();
    return report == Report::MOUSE_UP;
}

bool EatScene::Drinks(Report report) {
    if (!FoodReported(report)) return false;
    eat::play(AudioType::Eat_drink_milk);
    return true;
}

// ChewFinished runs later and is not told what is left, so the number is kept in `count`. A report
// that is no bite leaves the counter as it was.
bool EatScene::Chews(Report report, int left, int& count) {
    if (!FoodReported(report)) return false;
    babyManager->SetAnimation_Eating_Chew1();
    count = left;
    return true;
}

void EatScene::BinhSuaItem_CallBack(Report report) {
    if (!Drinks(report)) return;
    binhSuaItem->node().setActive(false);
    babyManager->SetAnimation_Eating_Milk();
}

void EatScene::FruitJuiceItem_CallBack(Report report) {
    if (!Drinks(report)) return;
    fruitJuiceItem->node().setActive(false);
    babyManager->SetAnimation_Eating_FruitJuice();
}

void EatScene::Milk3y_CallBack(Report report) {
    // EVENT_1 is no drink, so Drinks returns false for it and only the hint changes, from touching
    // to dragging.
    if (report == Report::EVENT_1) ShowTutorial_Milk3Y_Drag_CocSua();
    if (!Drinks(report)) return;
    milk3YItem->SetStart_Eating_Milk();
    babyManager->SetAnimation_Eating_Milk3Y();
}

void EatScene::BatChaoItem_CallBack(int left, Report report) {
    if (Chews(report, left, indexChew)) babyManager->SetEat_Chao_Dirty(left);
}

void EatScene::BatNguCocItem_CallBack(int left, Report report) {
    if (Chews(report, left, indexChew)) babyManager->SetEat_Chao_Dirty(left);
}

void EatScene::SpaghettiItem_CallBack(int left, Report report) {
    if (Chews(report, left, indexChew)) babyManager->SetEat_Spaghetti_Dirty(left);
}

void EatScene::YogurtItem_CallBack(int left, Report report) {
    if (Chews(report, left, indexChew)) babyManager->SetEat_Yogurt_Dirty(left);
}

void EatScene::ChickenItem_CallBack(int left, Report report) {
    if (Chews(report, left, indexChew)) babyManager->SetEat_Chicken_Dirty(left);
}

void EatScene::SausageItem_CallBack(int left, Report report) {
    if (Chews(report, left, indexChew)) babyManager->SetEat_Sausage_Dirty(left);
}

void EatScene::HambergerItem_CallBack(int left, Report report) {
    if (Chews(report, left, indexChew)) babyManager->SetEat_Hamberger_Dirty(left);
}

void EatScene::BreadItem_CallBack(int left, Report report) {
    if (Chews(report, left, indexChew)) babyManager->SetEat_Bread_Dirty(left);
}

void EatScene::PizzaItem_CallBack(int left, Report report) {
    if (Chews(report, left, indexChew)) babyManager->SetEat_Pizza_Dirty(left, EatPizzaItem::bites);
}

void EatScene::CakeItem_CallBack(int left, Report report) {
    // The cake is put out while the menu and the picker are open, so picking it up clears both
    // away along with the wish bubble. Chews has already returned false for this report, so no
    // bite is counted.
    if (Chews(report, left, indexChew)) babyManager->SetEat_Cake_Dirty(left);
    if (report != Report::MOUSE_DOWN) return;
    HideEatQuest();
    if (menuGroup->isActiveAndEnabled()) menuGroup->HideMenuGroup();
    if (UiItemGroup->isActiveAndEnabled()) UiItemGroup->HideGroup();
}

// The plate has its own counter and leaves no dirt on the face, so the result of Chews is not
// needed.
void EatScene::Fruit3yItem_CallBack(int left, Report report) {
    Chews(report, left, indexFruit3Y);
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
            // Other foods get this flag from the last stroke of the tissue. The fruit plate is
            // never wiped after, so it is set here.
            if (IsEatingFruitPlate()) Config::isCompleteQuestTemp = true;
            SetEatQuestFinished(currGameType);
            break;
        case EAT_FULL:
            // SetEatQuestFinished plays the full animation only once the wanted food has been
            // eaten, so what shows here is the next activity.
            ShowNextQuest();
            break;
        default:
            break;
    }
}

// One event ends both the juice and the older child's milk, so age and the chosen drink tell which
// cup to finish. Any other combination does nothing.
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

// Fruit gets its sound after each chewed bite and a happy baby after the last. Any other dish
// waits for its counter: with 2 and then 1 left nothing happens, and at 0 the wiping starts.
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
    // Each wiping starts from full dirt, whatever the last one left.
    giayLauValue = 1;
    hopGiayItem->StartAnimatiom();
    ShowTutorial_WashMouth();
    progressBar->Show();
}

void EatScene::GiayLauItem_CallBack(Report report) {
    if (report == Report::MOUSE_DOWN) {
        eat::hideHint();
        babyManager->SetAnimation_WashMouth_Start222();
        hopGiayItem->StopAnimation();
    } else if (report == Report::MOUSE_UP && giayLauValue > 0) {
        babyManager->SetIdle();
        hopGiayItem->StartAnimatiom();
    }
}

void EatScene::GiayLauItem_TriggerCollider_CallBack(const std::string& tag) {
    if (tag != EatGiayLauItem::mouthTag) return;
    // Five strokes clean the mouth: 0.8, 0.6, 0.4, 0.2 and 0, while the bar fills from 0.2 to 1.
    // Repeated subtraction of 0.2 may end slightly off zero, so anything up to 0.01 counts as
    // clean; otherwise a sixth stroke could be needed.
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
