#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"
#include "feeding/eat/choice_menu.h"
#include "foundations/config/config.h"
#include "hub/scene_base/home_scene_base.h"

namespace nursery {

class BabyEatManager;
class Eat2_MenuGroup;
class EatBatChaoItem;
class EatBatNguCocItem;
class EatBinhSuaItem;
class EatBreadItem;
class EatCakeItem;
class EatChickenItem;
class EatFruit3yItem;
class EatFruitJuiceItem;
class EatGiayLauItem;
class EatHambergerItem;
class EatHopGiayItem;
class EatMilk3yItem;
class EatPizzaItem;
class EatSausageItem;
class EatSpaghettiItem;
class EatYogurtItem;
class ParticleSystem;
class UIItemBase;
class UIProgressBar;
struct ConfigBabyOrder;
struct DataItemGroup;

/// The scene "Eat2", where the baby is fed. Choosing and serving are in eat_scene.cpp, eating and wiping in
/// eat_meal.cpp, the hint hand in eat_hints.cpp, and the wish for a food and for what to do next in eat_quest.cpp.
class EatScene : public HomeSceneBase {
public:
    using EAT_GAMETYPE = Config::EAT_GAMETYPE;

    /// The setting that is 1 once the first visit's bib lesson is over.
    static constexpr const char* EATSCENE_FIRST = "eatscene_first";
    static inline Ref<EatScene> Ins;

    Ref<BabyEatManager> babyManager;
    Ref<Eat2_MenuGroup> menuGroup;
    Ref<Eat2_Pizza3yGroup> pizza3YGroup;
    Ref<Eat2_Milk3yGroup> milk3YGroup;
    const DataItemGroup *dataItemYowls = nullptr, *dataItemCakes = nullptr, *dataItemPizza3Y = nullptr;

    Ref<EatBinhSuaItem> binhSuaItem;
    Ref<EatFruitJuiceItem> fruitJuiceItem;
    Ref<EatMilk3yItem> milk3YItem;
    Ref<EatFruit3yItem> fruit3yItem;
    Ref<EatBatChaoItem> batChaoItem;
    Ref<EatBatNguCocItem> batNguCocItem;
    Ref<EatSpaghettiItem> spaghettiItem;
    Ref<EatYogurtItem> yogurtItem;
    Ref<EatCakeItem> cakeItem;
    Ref<EatPizzaItem> pizzaItem;
    Ref<EatChickenItem> chickenItem;
    Ref<EatSausageItem> sausageItem;
    Ref<EatHambergerItem> hambergerItem;
    Ref<EatBreadItem> breadItem;

    Ref<EatGiayLauItem> giayLauItem;
    Ref<EatHopGiayItem> hopGiayItem;
    Ref<UIProgressBar> progressBar;
    /// The sparkles of a clean mouth.
    std::vector<Ref<ParticleSystem>> listEfxLauMieng;

    /// The requests that the next activity is drawn from.
    const ConfigBabyOrder* configBabyOrders = nullptr;
    Sprite iconQuest_Sua, iconQuest_Chao, iconQuest_Chao3Y, iconQuest_Banh, iconQuest_HoaQua;

    Ref<Node> tutTranformParent;
    /// Where each hint starts; a step without a marker shows no hint. All drags end at the mouth.
    Ref<Node> startWashMouthTranform, startMilk3Y_ClickTranform, startMilk1YTranform, startChao1YTranform,
        startCakeTranform, startFruitJuiceTranform, startCerealTranform, startPizzaTranform, startSpaghettiTranform,
        startChickenTranform, startSausageTranform, startHambergerTranform, startBreadTranform,
        startMilk3Y_DragTranform, startYogurtTranform, startFruit3YTranform;
    Ref<Node> endWashMouthTranform;

    EAT_GAMETYPE currGameType = EAT_GAMETYPE::YOWL;
    Config::PIZZA3Y_TYPE currPizza3yType{};
    Config::MILK3Y_TYPE currMilk3yType{};
    /// The dirt still to wipe, from 1 to 0.
    float giayLauValue = 1;
    /// What the last bite left of a dish, and of the fruit plate.
    int indexChew = 3, indexFruit3Y = 3;
    /// The baby refuses (khong an) what is on the table.
    bool isKhongAn = false;

    void SetBabyLookTarget(Node& target);
    void SetBaby_EndLookTarget();

    void HideItemGroup();
    void ShowMilk3yGroup();
    /// Counts the request as completed and returns to the hub.
    void TouchFinished();
    void SetFinishedBtn_Animation();

    /// Draws the limit, the wanted food and the next activity, unless a quest is under way.
    void InitEatQuest();
    void InitNextQuest();
    /// Decides whether the baby takes a kind of food now.
    void SetKhongAn(EAT_GAMETYPE kind);
    void CheckShowEatQuest(EAT_GAMETYPE kind);
    void SetEatQuestFinished(EAT_GAMETYPE kind);
    /// Shows the wanted food or, once that is eaten, the next activity.
    void ShowEatQuest();
    void ShowNextQuest() { ShowEatQuest(); }
    void HideEatQuest();
    void TouchQuest();
    /// Whether finishing the current food would make the baby full.
    bool CheckEatFull() const;

    void onCreate() override { Ins = this; }
    void onStart() override;
    void Init() override;
    void ShowViews() override;

private:
    using Report = Config::MOUSE_ITEM_TYPE;
    using Step = Config::TUT_HANDGUIDE;

    void ResetAllItems();
    void ResetAll_Group();
    void MenuGroup_CallBack(EAT_GAMETYPE kind);
    void ItemGroup_CallBack(UIItemBase* cell, Config::Item_State state);
    void Pizza3yGroup_CallBack(Config::PIZZA3Y_TYPE dish);
    void Milk3yGroup_CallBack(Config::MILK3Y_TYPE drink);
    void ShowYowlGroup();
    void YowlPicked(const UIItemBase* cell);
    void Change_Yowl(const std::string& name);
    void Change_Cake(const std::string& id);
    /// Serves what has just been cooked, or else shows the menu.
    void ShowViews_Finished();
    /// A dish has been put on the table: the baby decides about it, and then the hint shows.
    void Served(EAT_GAMETYPE kind, void (EatScene::*showHint)());

    void ShowTutorial_Drag(Step step, const Ref<Node>& from);
    /// The same unless the baby refuses.
    void ShowTutorial_Dish(Step step, const Ref<Node>& from);
    void ShowTutorial_WashMouth() { ShowTutorial_Drag(Step::EAT_WASH_MOUTH, startWashMouthTranform); }
    void ShowTutorial_Milk1Y() { ShowTutorial_Dish(Step::EAT_MILK1Y, startMilk1YTranform); }
    void ShowTutorial_Chao1Y() { ShowTutorial_Dish(Step::EAT_CHAO1Y, startChao1YTranform); }
    void ShowTutorial_Cake() { ShowTutorial_Dish(Step::EAT_CAKE, startCakeTranform); }
    void ShowTutorial_FruitJuice() { ShowTutorial_Dish(Step::EAT_FRUITJUICE, startFruitJuiceTranform); }
    void ShowTutorial_Cereal() { ShowTutorial_Dish(Step::EAT_CEREAL, startCerealTranform); }
    void ShowTutorial_Pizza() { ShowTutorial_Dish(Step::EAT_PIZZA, startPizzaTranform); }
    void ShowTutorial_Spaghetti() { ShowTutorial_Dish(Step::EAT_SPAGHETTI, startSpaghettiTranform); }
    void ShowTutorial_Chicken() { ShowTutorial_Dish(Step::EAT_CHIKEN, startChickenTranform); }
    void ShowTutorial_Sausage() { ShowTutorial_Dish(Step::EAT_SAUSAGE, startSausageTranform); }
    void ShowTutorial_Hamberger() { ShowTutorial_Dish(Step::EAT_HAMBERGER, startHambergerTranform); }
    void ShowTutorial_Bread() { ShowTutorial_Dish(Step::EAT_BREAD, startBreadTranform); }
    void ShowTutorial_Milk3Y_Drag_CocSua() { ShowTutorial_Dish(Step::EAT_MILK3K_DRINK, startMilk3Y_DragTranform); }
    void ShowTutorial_Yogurt() { ShowTutorial_Dish(Step::EAT_YOGURT, startYogurtTranform); }
    void ShowTutorial_Fruit3Y() { ShowTutorial_Dish(Step::EAT_FRUIT3Y, startFruit3YTranform); }
    void ShowTutorial_Milk3Y_Click_HopSua();
    /// The bib lesson points at the menu's first button, and then at the picker's first cell.
    void ShowTutorial_Click_Yowl_1();
    void ShowTutorial_Click_Yowl_2();
    void ShowTutorial_Click_Yowl(Step step, const Node* target);
    static bool IsFirstVisit();

    void WireMeal();
    /// What the baby does about any food on its way; true for a bite or a drink.
    bool FoodReported(Report report);
    /// The same for a drink, which is gulped, and for a dish, which is chewed.
    bool Drinks(Report report);
    bool Chews(Report report, int left, int& count);
    void BinhSuaItem_CallBack(Report report);
    void FruitJuiceItem_CallBack(Report report);
    void Milk3y_CallBack(Report report);
    void BatChaoItem_CallBack(int left, Report report);
    void BatNguCocItem_CallBack(int left, Report report);
    void SpaghettiItem_CallBack(int left, Report report);
    void YogurtItem_CallBack(int left, Report report);
    void ChickenItem_CallBack(int left, Report report);
    void SausageItem_CallBack(int left, Report report);
    void HambergerItem_CallBack(int left, Report report);
    void BreadItem_CallBack(int left, Report report);
    void PizzaItem_CallBack(int left, Report report);
    void CakeItem_CallBack(int left, Report report);
    void Fruit3yItem_CallBack(int left, Report report);

    void BabyManager_CallBack(Config::BABY_ACTION_TYPE action);
    void CupEmptied();
    void ChewFinished();
    bool IsEatingFruitPlate() const;
    void StartWiping();
    void GiayLauItem_CallBack(Report report);
    void GiayLauItem_TriggerCollider_CallBack(const std::string& tag);

    void InterstitialAdCompleted();
};

} // namespace nursery
