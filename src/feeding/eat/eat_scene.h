#pragma once

#include <map>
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
/// eat_meal.cpp, and the wish for a food and for what to do next in eat_quest.cpp.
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
    std::map<Config::TUT_HANDGUIDE, Ref<Node>> startTranforms;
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

    void ShowTutorial_Drag(Config::TUT_HANDGUIDE step);
    /// The same unless the baby refuses.
    void ShowTutorial_Dish(Config::TUT_HANDGUIDE step);
    void ShowTutorial_Milk3Y_Click_HopSua();
    /// Points at a node of the bib lesson, once it has come to rest.
    void ShowTutorial_Click_Yowl(Config::TUT_HANDGUIDE step, Ref<Node> target);

    void WireMeal();
    /// What the baby does about any food on its way; true for a bite or a drink.
    bool FoodReported(Report report);
    void CakeItem_Pressed();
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
