/*
 * Leads from a choice to a dish on the table. The menu opens a picker, puts out a cake or loads a
 * cooking scene; a cooked dish comes back as a flag in Config, which ShowViews_Finished turns into
 * a served dish. Serving sets the kind of food, lets the baby accept or refuse, and only then
 * shows the hint. On the first visit the other buttons do nothing useful until a bib has been
 * dealt with. currGameType ties it together, since the shared picker's callback uses it to tell
 * what a cell means.
 */
#include "feeding/eat/eat_scene.h"

#include <map>

#include "engine/base/strings.h"
#include "engine/storage/settings.h"
#include "feeding/eat/baby_eat_manager.h"
#include "feeding/eat/dishes/dishes.h"
#include "feeding/eat/eat_cues.h"
#include "feeding/eat/food_menu.h"
#include "feeding/eat/tissue.h"
#include "foundations/data/data_item_group.h"
#include "foundations/loading/game_scene_manager.h"
#include "foundations/utils/utils.h"
#include "hub/picker/ui_item_group.h"
#include "services/ads/zandle_advertising.h"
#include "services/analytics/zandle_manager.h"

namespace nursery {
namespace {

using Config::GAME_SCENE, Config::ITEM_TYPE, Config::MILK3Y_TYPE, Config::PIZZA3Y_TYPE;
using Nuvo::UtilsExtension::StartDelayMethod;
using enum Config::EAT_GAMETYPE;

/// Lets what the bib lesson points at come to rest first.
constexpr float lessonDelay = 0.42f;

// The keys must match the ids of the picker's cells; a cell whose id is not listed serves nothing.
const std::map<std::string, PIZZA3Y_TYPE> dishesById{
    {"spaghetti", PIZZA3Y_TYPE::SPAGHETTI}, {"sausage", PIZZA3Y_TYPE::SAUSAGE}, {"pizza", PIZZA3Y_TYPE::PIZZA},
    {"hamburger", PIZZA3Y_TYPE::HAMBERGER}, {"chicken", PIZZA3Y_TYPE::CHIKEN},  {"banh_mi", PIZZA3Y_TYPE::BREAD}};

void load(GAME_SCENE scene) {
    GameSceneManager::instance().LoadNextScene(scene);
}

} // namespace

void EatScene::onStart() {
    // TouchQuest relies on this: without it, nothing would move on to the next activity after the
    // ad.
    ZandleAdvertising::InterstitialAdCompleted.add(this, &EatScene::InterstitialAdCompleted);
    if (ZandleManager::instance) ZandleManager::instance->LogCurrentScene("eat2", lowerCase(node().name));
    HomeSceneBase::onStart();
}

bool EatScene::IsFirstVisit() {
    return settings::getInt(EATSCENE_FIRST) == 0;
}

void EatScene::Init() {
    HomeSceneBase::Init();
    WireMeal();
    UiItemGroup->InitCallBack({this, &EatScene::ItemGroup_CallBack});
    menuGroup->InitCallBack({this, &EatScene::MenuGroup_CallBack});
    pizza3YGroup->InitCallBack({this, &EatScene::Pizza3yGroup_CallBack});
    milk3YGroup->InitCallBack({this, &EatScene::Milk3yGroup_CallBack});
    giayLauValue = 1;
    giayLauItem->SetGiayLau_Disable();
    // The limit and the wanted food must be drawn before anything is served, because SetKhongAn
    // compares against them.
    InitEatQuest();
    ResetAllItems();
    // The lesson points at a menu button, and its delay is longer than the 0.2 after which
    // ShowViews_Finished can bring the menu up. Later visits put the chosen bib back on instead.
    if (IsFirstVisit())
        StartDelayMethod(*this, lessonDelay, [this] { ShowTutorial_Click_Yowl_1(); });
    else
        StartDelayMethod(*this, 0.2f, [this] { Change_Yowl(dataItemYowls->chosenId()); });
}

void EatScene::ShowViews() {
    HomeSceneBase::ShowViews();
    StartDelayMethod(*this, 0.2f, [this] { ShowViews_Finished(); });
}

void EatScene::ShowViews_Finished() {
    // Reading a flag also clears it, so a cooked dish is served once and not again at the next
    // showing. Only the first flag found set is used up; the branches after it are not evaluated.
    const auto take = [](bool& isReady) { return std::exchange(isReady, false); };
    ResetAllItems();
    if (take(Config::eat_makemilk_finished)) {
        binhSuaItem->SetEatMilk_Show();
        Served(SUA, &EatScene::ShowTutorial_Milk1Y);
    } else if (take(Config::eat_makechao_finished)) {
        batChaoItem->InitBatChao();
        Served(CHAO, &EatScene::ShowTutorial_Chao1Y);
    } else if (take(Config::eat_makefruitjuice_finished)) {
        fruitJuiceItem->SetEatFruitJuice_Show();
        Served(HOAQUA, &EatScene::ShowTutorial_FruitJuice);
    } else if (take(Config::eat_makecereal_finished)) {
        batNguCocItem->InitNguCoc();
        Served(SUA, &EatScene::ShowTutorial_Cereal);
    } else if (take(Config::eat_makepizza_finished)) {
        pizzaItem->InitPizza();
        Served(CHAO, &EatScene::ShowTutorial_Pizza);
    } else if (take(Config::eat_makehamberger_finished)) {
        hambergerItem->InitEatHambergerItem();
        Served(BANH, &EatScene::ShowTutorial_Hamberger);
    } else if (take(Config::eat_makebread_finished)) {
        breadItem->InitEatBreadItem();
        Served(CHAO, &EatScene::ShowTutorial_Bread);
    } else if (take(Config::eat_fruitcut_finished)) {
        fruit3yItem->InitEatFruit3yItem(eat::chosenFruit());
        Served(HOAQUA, &EatScene::ShowTutorial_Fruit3Y);
    } else {
        menuGroup->ShowMenuGroup();
    }
}

// `kind` is what SetEatQuestFinished later compares with the wish, so cereal, served as SUA,
// fulfils a wish for SUA. The refusal is settled before the hint, which depends on it.
void EatScene::Served(EAT_GAMETYPE kind, void (EatScene::*showHint)()) {
    currGameType = kind;
    giayLauValue = 1;
    SetKhongAn(kind);
    (this->*showHint)();
}

// Every dish has to be in this list, or it would stay on the table beside the next one.
void EatScene::ResetAllItems() {
    for (const Ref<Component>& item : std::initializer_list<Ref<Component>>{
             binhSuaItem, batChaoItem, batNguCocItem, cakeItem, spaghettiItem, chickenItem, sausageItem, hambergerItem,
             breadItem, milk3YItem, fruit3yItem, fruitJuiceItem, pizzaItem, yogurtItem})
        item->node().setActive(false);
}

void EatScene::ResetAll_Group() {
    HideItemGroup();
    pizza3YGroup->node().setActive(false);
    milk3YGroup->node().setActive(false);
}

void EatScene::HideItemGroup() {
    UiItemGroup->node().setActive(false);
}

void EatScene::ShowMilk3yGroup() {
    milk3YGroup->ShowPizza3yGroup();
}

void EatScene::MenuGroup_CallBack(EAT_GAMETYPE kind) {
    ResetAll_Group();
    ResetAllItems();
    currGameType = kind;
    // Until the bib lesson is over, any other button is just deselected, and the hint stays up
    // because it is hidden only below.
    if (IsFirstVisit() && kind != YOWL) return menuGroup->ResetSelected();
    eat::hideHint();

    const bool isLittle = Config::isOneYearOld();
    switch (kind) {
        case YOWL:
            ShowYowlGroup();
            // The menu makes way for the picker and comes back in YowlPicked. Returning here also
            // skips the decision about food, which a bib does not need.
            if (IsFirstVisit()) return menuGroup->HideMenuGroup();
            break;
        case SUA:
            isLittle ? load(GAME_SCENE::EatMakeMilk) : ShowMilk3yGroup();
            break;
        case CHAO:
            if (isLittle) {
                load(GAME_SCENE::EatMakeChao);
            } else {
                // The earlier choice is overwritten before the picker opens, so it does not open
                // on the last dish.
                Config::SetCurrItemType(ITEM_TYPE::Pizza3y, "1");
                UiItemGroup->ShowItemsGroup(*dataItemPizza3Y);
            }
            break;
        case BANH:
            // The last chosen cake is put out at once, so there is one to eat even if the picker
            // is never touched.
            Change_Cake(dataItemCakes->chosenId());
            UiItemGroup->ShowItemsGroup(*dataItemCakes);
            break;
        case HOAQUA:
            load(isLittle ? GAME_SCENE::Eat_MakeFruitJuice : GAME_SCENE::Eat_FruitCut);
            break;
    }
    // The bubble is put away before the baby decides, so that a refusal always shows it again.
    CheckShowEatQuest(kind);
    // A cooking scene has already been asked for by now, whatever the baby decides; Served asks
    // again when the dish comes back.
    SetKhongAn(kind);
    if (kind == BANH) ShowTutorial_Cake();
}

void EatScene::ShowYowlGroup() {
    // For the lesson the picker starts with no bib chosen.
    if (IsFirstVisit()) Config::SetCurrItemType(ITEM_TYPE::Yowl, DataItemGroup::noneId);
    UiItemGroup->ShowItemsGroup(*dataItemYowls);
    if (IsFirstVisit()) StartDelayMethod(*this, lessonDelay, [this] { ShowTutorial_Click_Yowl_2(); });
}

void EatScene::ItemGroup_CallBack(UIItemBase* cell, Config::Item_State state) {
    const bool isChoice = state == Config::Item_State::CHOOSE;
    // On the first visit any report from the picker ends the lesson, even one without a choice, so
    // a child who picks nothing still gets the menu back.
    if (currGameType == YOWL && (isChoice || IsFirstVisit())) YowlPicked(cell);
    if (!isChoice) return;
    // From here on the cell is read without a check, so a CHOOSE report must bring one.
    if (currGameType == BANH) Change_Cake(cell->id);
    if (currGameType == CHAO && !Config::isOneYearOld()) {
        if (const auto dish = dishesById.find(cell->id); dish != dishesById.end()) Pizza3yGroup_CallBack(dish->second);
        // The picker closes even when the id was not found.
        UiItemGroup->HideGroup();
    }
}

void EatScene::YowlPicked(const UIItemBase* cell) {
    eat::hideHint();
    // This must come before the setting is written, since IsFirstVisit reads that same setting and
    // would already say no.
    if (IsFirstVisit()) menuGroup->ShowMenuGroup();
    settings::setInt(EATSCENE_FIRST, 1);
    settings::saveSoon();
    // Without a cell, choice "1" is stored first, and the bib is then taken from chosenId().
    if (!cell) Config::SetCurrItemType(ITEM_TYPE::Yowl, "1");
    Change_Yowl(cell ? cell->iconSprite.name() : dataItemYowls->chosenId());
    SoundManager::Ins().StopSound();
    eat::play(AudioType::Eat_change_yowl);
    SoundManager::Ins().PlaySoundOneTime(AudioType::Eat_change_yowl2, 2.0f, eat::soundTable, true);
}

void EatScene::Change_Yowl(const std::string& name) {
    babyManager->atlasLoader->ChangeClothes_Yowl(name);
    babyManager->SetAnimation_Eating_ChangeJowl();
}

void EatScene::Change_Cake(const std::string& id) {
    cakeItem->InitEatCakeItem(id);
    Config::SetCurrItemType(ITEM_TYPE::Cake, id);
}

// Spaghetti, chicken and sausage are served right away. The others are cooked in their own scenes
// and come back through ShowViews_Finished.
void EatScene::Pizza3yGroup_CallBack(PIZZA3Y_TYPE dish) {
    ResetAllItems();
    currPizza3yType = dish;
    switch (dish) {
        case PIZZA3Y_TYPE::SPAGHETTI:
            spaghettiItem->InitSpaghetti();
            Served(CHAO, &EatScene::ShowTutorial_Spaghetti);
            break;
        case PIZZA3Y_TYPE::CHIKEN:
            chickenItem->InitEatChickenItem();
            Served(CHAO, &EatScene::ShowTutorial_Chicken);
            break;
        case PIZZA3Y_TYPE::SAUSAGE:
            sausageItem->InitEatSausageItem();
            Served(CHAO, &EatScene::ShowTutorial_Sausage);
            break;
        case PIZZA3Y_TYPE::PIZZA:
            load(GAME_SCENE::Eat_MakePizza);
            break;
        case PIZZA3Y_TYPE::HAMBERGER:
            load(GAME_SCENE::Eat_MakeHamberger);
            break;
        case PIZZA3Y_TYPE::BREAD:
            load(GAME_SCENE::Eat_MakeBread);
            break;
    }
    // A refusal leaves the menu alone, so that another food can be chosen. For a dish that is
    // still to be cooked, this goes by the decision made when the menu button was pressed.
    if (!isKhongAn) menuGroup->HideMenuGroup();
}

void EatScene::Milk3yGroup_CallBack(MILK3Y_TYPE drink) {
    ResetAllItems();
    currMilk3yType = drink;
    // Both hints below stay hidden when the baby refuses, so the decision has to come before the
    // switch. currGameType is not set here and keeps the kind from the menu.
    SetKhongAn(SUA);
    giayLauValue = 1;
    switch (drink) {
        case MILK3Y_TYPE::CEREAL:
            load(GAME_SCENE::Eat_MakeCereal);
            break;
        case MILK3Y_TYPE::YOGURT:
            yogurtItem->InitYogurt();
            ShowTutorial_Yogurt();
            break;
        case MILK3Y_TYPE::MILK:
            milk3YItem->InitMilk3Y();
            ShowTutorial_Milk3Y_Click_HopSua();
            break;
    }
    if (!isKhongAn) menuGroup->HideMenuGroup();
}

void EatScene::TouchFinished() {
    Config::isCompleteQuestTemp = true;
    load(GAME_SCENE::Menu);
}

void EatScene::SetFinishedBtn_Animation() {
    eat::play(AudioType::Eat_finished);
}

} // namespace nursery
