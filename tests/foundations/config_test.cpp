/*
 * Checks the enum names, the stored settings, the item groups and the list of a baby's requests.
 * Setting keys are built from enum names, so renaming a value would lose what players have stored.
 * Stage's restart separates what is written to settings from what lives only in memory. The
 * request list is tested against the ways in which scenes shorten it, since they rely on its
 * length and order.
 */
#include "foundations/config/config.h"

#include <gmock/gmock.h>

#include "engine/storage/settings.h"
#include "foundations/data/config_baby_order.h"
#include "foundations/data/data_item_group.h"
#include "foundations/sound/audio_type.h"
#include "support/stage.h"

namespace nursery {
namespace {

using namespace Config;
using ConfigTest = Stage;

TEST(NamedEnum, NamesAndValuesAgreeAlsoAfterGaps) {
    EXPECT_EQ(nameOf(GAME_SCENE::WearSleep), "WearSleep");
    EXPECT_EQ(nameOf(AudioType(96)), "Wear_wear");
    EXPECT_EQ(nameOf(AudioType(246)), "Shower_temp");
    // 95 lies in a gap of the enum, so it has no name and gives an empty text instead of a
    // neighbour's.
    EXPECT_EQ(nameOf(AudioType(95)), "");
    EXPECT_EQ(int(parseEnum<GAME_TYPE>("TAM")), 2);
    EXPECT_EQ(allOf<TUT_HANDGUIDE>().size(), 59u);
    // The beginning of a name such as "boy_3y" is not enough. findEnum then returns nothing,
    // whereas parseEnum throws.
    EXPECT_FALSE(findEnum<BABY_TYPE>("boy"));
    EXPECT_THROW(parseEnum<BABY_TYPE>("boy"), std::runtime_error);
}

TEST_F(ConfigTest, SettingsKeepTheirKeysAndOutliveARestartButHandOverStateDoesNot) {
    open();
    EXPECT_EQ(GetCurrItemType(ITEM_TYPE::Yowl), "1");
    EXPECT_TRUE(IsTutorialClickBaby());
    SetCurrItemType(ITEM_TYPE::Yowl, "4", "boy_3y");
    SetMinigame_Time(MINIGAME_TYPE::game_2, 45);
    SetIsTutorialClickBaby(false);
    currBabyType = BABY_TYPE::girl_1y;
    eat_makebread_finished = isCompleteQuest = true;

    restart();
    // The key joins the prefix, the type and the baby without a separator before the baby. Each
    // baby has its own choice, so girl_3y still gets the default "1".
    EXPECT_EQ(settings::getString("currItemType_Yowlboy_3y"), "4");
    EXPECT_EQ(GetCurrItemType(ITEM_TYPE::Yowl, "girl_3y"), "1");
    EXPECT_EQ(settings::getInt("minigame_time_game_2"), 45);
    EXPECT_FALSE(CheckHas_Minigame_Time(MINIGAME_TYPE::game_1));
    // The stored number is the reverse of the flag: 1 means that the tutorial is over.
    EXPECT_EQ(settings::getInt("TutorialClickBaby"), 1);
    EXPECT_EQ(currBabyType, BABY_TYPE::boy_3y);
    EXPECT_FALSE(eat_makebread_finished || isCompleteQuestTemp);
}

TEST_F(ConfigTest, AStoredIdThatAGroupNoLongerOffersGivesWayToItsFirstItem) {
    open();
    DataItemGroup group{.type = ITEM_TYPE::Cake, .items = {{"a"}, {"b"}}};
    // "-1" stands for choosing nothing and is kept only where the group allows it; otherwise it
    // falls back to "a" like any unknown id.
    for (const auto& [stored, hasNone, chosen] :
         {std::tuple("b", false, "b"), {"gone", false, "a"}, {"-1", false, "a"}, {"-1", true, "-1"}}) {
        SetCurrItemType(ITEM_TYPE::Cake, stored);
        group.hasNone = hasNone;
        EXPECT_EQ(group.chosenId(), chosen) << stored;
    }
}

TEST_F(ConfigTest, AMissingOrMalformedGroupIsAFaultAndHasNoItems) {
    open();
    EXPECT_TRUE(DataItemGroup::load("Data/nothing").items.empty());
    EXPECT_TRUE(DataItemGroup::load("Data/ConfigBabyOrder").items.empty());
    // One fault for the absent file and one for the file of another format.
    EXPECT_EQ(takeFaults().size(), 2u);
}

TEST_F(ConfigTest, TheRequestListSurvivesEveryCut) {
    open();
    const auto& requests = ConfigBabyOrder::load().listConfigBabyOrders;
    ASSERT_GE(requests.size(), 5u);

    // The hub and the bedroom drop the last; every baby needs one left when the other three have taken theirs.
    for (const BABY_TYPE baby : allOf<BABY_TYPE>())
        EXPECT_GE(std::count_if(requests.begin(), requests.end() - 1, [&](auto& r) { return r.suits(baby); }), 4);

    // The feeding scene cuts by position, and checks nothing.
    auto afterMeal = requests;
    // The order matters, as each position counts from the list left by the step before. Five
    // requests 0 to 4 become 0 1 2 3, then 0 1 3, then 1 3, and finally 3. With fewer than five,
    // the last step would reach before the beginning.
    afterMeal.erase(afterMeal.end() - 1);
    afterMeal.erase(afterMeal.end() - 2);
    afterMeal.erase(afterMeal.begin());
    afterMeal.erase(afterMeal.end() - 2);
    for (const ConfigBabyOrderInfo& request : afterMeal) {
        EXPECT_THAT(request.typeNotSupport, testing::IsEmpty()) << nameOf(request.nameScene);
        EXPECT_THAT(request.nameScene,
                    testing::Not(testing::AnyOf(GAME_SCENE::MenuMiniGame, GAME_SCENE::Eat_HandWashing)));
    }

    for (const ConfigBabyOrderInfo& request : requests)
        for (const BABY_TYPE baby : allOf<BABY_TYPE>())
            EXPECT_EQ(request.suits(baby), request.nameScene != GAME_SCENE::Diaper || isOneYearOld(baby));
}

} // namespace
} // namespace nursery
