#include "feeding/eat/eat_scene.h"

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
using enum Config::TUT_HANDGUIDE;

const std::map<std::string, PIZZA3Y_TYPE> dishesById{
    {"spaghetti", PIZZA3Y_TYPE::SPAGHETTI}, {"sausage", PIZZA3Y_TYPE::SAUSAGE}, {"pizza", PIZZA3Y_TYPE::PIZZA},
    {"hamburger", PIZZA3Y_TYPE::HAMBERGER}, {"chicken", PIZZA3Y_TYPE::CHIKEN},  {"banh_mi", PIZZA3Y_TYPE::BREAD}};

bool isFirstVisit() {
    return settings::getInt(EatScene::EATSCENE_FIRST) == 0;
}

void load(GAME_SCENE scene) {
    GameSceneManager::instance().LoadNextScene(scene);
}

void hideHint() {
    GameSceneManager::instance().TutHide_HandGuide();
}

std::string chosenFruit() {
    const std::string stored = Config::GetCurrItemType(ITEM_TYPE::Fruit);
    return stored == "1" ? stored : DataItemGroup::of(ITEM_TYPE::Fruit).chosenId();
}

} // namespace

void EatScene::onStart() {
    ZandleAdvertising::InterstitialAdCompleted.add(this, &EatScene::InterstitialAdCompleted);
    if (ZandleManager::instance) ZandleManager::instance->LogCurrentScene("eat2", lowerCase(node().name));
    HomeSceneBase::onStart();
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
    InitEatQuest();
    ResetAllItems();
    if (isFirstVisit())
        ShowTutorial_Click_Yowl(EAT_YOWL_1, menuGroup->listMenuGroupItemTypes.front()->node());
    else
        StartDelayMethod(*this, 0.2f, [this] { Change_Yowl(dataItemYowls->chosenId()); });
}

void EatScene::ShowViews() {
    HomeSceneBase::ShowViews();
    StartDelayMethod(*this, 0.2f, [this] { ShowViews_Finished(); });
}

void EatScene::ShowViews_Finished() {
    struct Cooked {
        bool& isReady;
        EAT_GAMETYPE kind;
        Config::TUT_HANDGUIDE hint;
        std::function<void()> serve;
    };
    // clang-format off
    const Cooked dishes[]{
        {Config::eat_makemilk_finished, SUA, EAT_MILK1Y, [&] { binhSuaItem->SetEatMilk_Show(); }},
        {Config::eat_makechao_finished, CHAO, EAT_CHAO1Y, [&] { batChaoItem->InitBatChao(); }},
        {Config::eat_makefruitjuice_finished, HOAQUA, EAT_FRUITJUICE, [&] { fruitJuiceItem->SetEatFruitJuice_Show(); }},
        {Config::eat_makecereal_finished, SUA, EAT_CEREAL, [&] { batNguCocItem->InitNguCoc(); }},
        {Config::eat_makepizza_finished, CHAO, EAT_PIZZA, [&] { pizzaItem->InitPizza(); }},
        {Config::eat_makehamberger_finished, BANH, EAT_HAMBERGER, [&] { hambergerItem->InitEatHambergerItem(); }},
        {Config::eat_makebread_finished, CHAO, EAT_BREAD, [&] { breadItem->InitEatBreadItem(); }},
        {Config::eat_fruitcut_finished, HOAQUA, EAT_FRUIT3Y, [&] { fruit3yItem->InitEatFruit3yItem(chosenFruit()); }}};
    // clang-format on
    ResetAllItems();
    for (const Cooked& dish : dishes) {
        if (!std::exchange(dish.isReady, false)) continue;
        currGameType = dish.kind;
        giayLauValue = 1;
        dish.serve();
        SetKhongAn(currGameType);
        return ShowTutorial_Dish(dish.hint);
    }
    menuGroup->ShowMenuGroup();
}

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
    if (isFirstVisit() && kind != YOWL) return menuGroup->ResetSelected();
    hideHint();

    const bool isLittle = Config::isOneYearOld();
    switch (kind) {
        case YOWL:
            ShowYowlGroup();
            if (isFirstVisit()) return menuGroup->HideMenuGroup();
            break;
        case SUA:
            isLittle ? load(GAME_SCENE::EatMakeMilk) : ShowMilk3yGroup();
            break;
        case CHAO:
            if (isLittle) {
                load(GAME_SCENE::EatMakeChao);
            } else {
                Config::SetCurrItemType(ITEM_TYPE::Pizza3y, "1");
                UiItemGroup->ShowItemsGroup(*dataItemPizza3Y);
            }
            break;
        case BANH:
            Change_Cake(dataItemCakes->chosenId());
            UiItemGroup->ShowItemsGroup(*dataItemCakes);
            break;
        case HOAQUA:
            load(isLittle ? GAME_SCENE::Eat_MakeFruitJuice : GAME_SCENE::Eat_FruitCut);
            break;
    }
    CheckShowEatQuest(kind);
    SetKhongAn(kind);
    if (kind == BANH) ShowTutorial_Dish(EAT_CAKE);
}

void EatScene::ShowYowlGroup() {
    if (isFirstVisit()) Config::SetCurrItemType(ITEM_TYPE::Yowl, DataItemGroup::noneId);
    UiItemGroup->ShowItemsGroup(*dataItemYowls);
    if (isFirstVisit())
        ShowTutorial_Click_Yowl(EAT_YOWL_2, UiItemGroup->contentYowl->find(dataItemYowls->items.front().id));
}

void EatScene::ItemGroup_CallBack(UIItemBase* cell, Config::Item_State state) {
    const bool isChoice = state == Config::Item_State::CHOOSE;
    if (currGameType == YOWL && (isChoice || isFirstVisit())) YowlPicked(cell);
    if (!isChoice) return;
    if (currGameType == BANH) Change_Cake(cell->id);
    if (currGameType == CHAO && !Config::isOneYearOld()) {
        if (const auto dish = dishesById.find(cell->id); dish != dishesById.end()) Pizza3yGroup_CallBack(dish->second);
        UiItemGroup->HideGroup();
    }
}

void EatScene::YowlPicked(const UIItemBase* cell) {
    hideHint();
    if (isFirstVisit()) menuGroup->ShowMenuGroup();
    settings::setInt(EATSCENE_FIRST, 1);
    settings::save();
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

void EatScene::Pizza3yGroup_CallBack(PIZZA3Y_TYPE dish) {
    const auto serve = [this](auto prop, auto init, Config::TUT_HANDGUIDE hint) {
        SetKhongAn(CHAO);
        giayLauValue = 1;
        std::invoke(init, *prop);
        ShowTutorial_Dish(hint);
    };
    ResetAllItems();
    currPizza3yType = dish;
    switch (dish) {
        case PIZZA3Y_TYPE::SPAGHETTI:
            serve(spaghettiItem, &EatSpaghettiItem::InitSpaghetti, EAT_SPAGHETTI);
            break;
        case PIZZA3Y_TYPE::CHIKEN:
            serve(chickenItem, &EatChickenItem::InitEatChickenItem, EAT_CHIKEN);
            break;
        case PIZZA3Y_TYPE::SAUSAGE:
            serve(sausageItem, &EatSausageItem::InitEatSausageItem, EAT_SAUSAGE);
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
    if (!isKhongAn) menuGroup->HideMenuGroup();
}

void EatScene::Milk3yGroup_CallBack(MILK3Y_TYPE drink) {
    ResetAllItems();
    currMilk3yType = drink;
    SetKhongAn(SUA);
    giayLauValue = 1;
    switch (drink) {
        case MILK3Y_TYPE::CEREAL:
            load(GAME_SCENE::Eat_MakeCereal);
            break;
        case MILK3Y_TYPE::YOGURT:
            yogurtItem->InitYogurt();
            ShowTutorial_Dish(EAT_YOGURT);
            break;
        case MILK3Y_TYPE::MILK:
            milk3YItem->InitMilk3Y();
            ShowTutorial_Milk3Y_Click_HopSua();
            break;
    }
    if (!isKhongAn) menuGroup->HideMenuGroup();
}

void EatScene::ShowTutorial_Drag(Config::TUT_HANDGUIDE step) {
    if (const Ref<Node>& from = startTranforms[step])
        GameSceneManager::instance().TutShow_Drag_HandGuide(step, *tutTranformParent, from->worldPosition(),
                                                            endWashMouthTranform->worldPosition());
}

void EatScene::ShowTutorial_Dish(Config::TUT_HANDGUIDE step) {
    if (!isKhongAn) ShowTutorial_Drag(step);
}

void EatScene::ShowTutorial_Milk3Y_Click_HopSua() {
    if (!isKhongAn)
        GameSceneManager::instance().TutShow_Touch_HandGuide(EAT_MILK3K_OPEN, *tutTranformParent,
                                                             startTranforms[EAT_MILK3K_OPEN]->worldPosition());
}

void EatScene::ShowTutorial_Click_Yowl(Config::TUT_HANDGUIDE step, Ref<Node> target) {
    StartDelayMethod(*this, 0.42f, [this, step, target] {
        // A quick child has finished the lesson by now.
        if (target && isFirstVisit())
            GameSceneManager::instance().TutShow_Touch_HandGuide(step, *tutTranformParent, target->worldPosition(),
                                                                 false);
    });
}

void EatScene::TouchFinished() {
    Config::isCompleteQuestTemp = true;
    load(GAME_SCENE::Menu);
}

void EatScene::SetFinishedBtn_Animation() {
    eat::play(AudioType::Eat_finished);
}

} // namespace nursery
