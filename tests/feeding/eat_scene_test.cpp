/*
 * Plays whole visits to the table, from the first bib to the wish that leads to the next activity.
 * The parameterised tests run for a baby of one year and one of three, whose menus and cooking
 * scenes differ. Progress lives in static fields of `Config`, which carry it between scenes; the
 * tests read them and set some by hand to reach a late state quickly. The last group checks the
 * drawing of quests, overlapping touches and the paging of the dish menu.
 */
#include <random>
#include <set>

#include "feeding/eat/food_menu.h"
#include "foundations/data/config_baby_order.h"
#include "foundations/loading/game_scene_manager.h"
#include "table_walkthrough.h"

namespace nursery {
namespace {

using enum Config::BABY_TYPE;
using enum Config::EAT_GAMETYPE;

class Mealtime : public TableWalkthrough, public testing::WithParamInterface<Config::BABY_TYPE> {
protected:
    static bool isHinting() { return bool(GameSceneManager::instance().handGuide); }

    /// Comes back to the table as from a cooking scene.
    void returnWith(bool& cooked) {
        cooked = true;
        GameSceneManager::instance().LoadNextScene("Eat2");
        // The table clears the flag when it has served the dish, which shows that the new scene is
        // ready to be used.
        waitUntil([&] { return !cooked; });
        wait(1);
    }

    void eatCake() {
        choose("cakes");
        eatUp();
        wipe();
    }
};
FOR_BABIES(Mealtime, girl_1y, boy_3y);

TEST_P(Mealtime, TheFirstVisitTeachesTheBib) {
    // Begins without the preparations of `sitDown`, so that no bib has been chosen yet.
    start("Eat2", GetParam());
    // During the lesson the milk button does nothing: no drinks appear.
    choose("milk");
    shot("lesson_menu");
    EXPECT_TRUE(isHinting());
    EXPECT_FALSE(sees("drink*"));
    EXPECT_EQ(bib(), "");

    choose("bib");
    shot("lesson_picker");
    EXPECT_TRUE(isHinting());
    EXPECT_FALSE(sees("milk"));
    choose("2");
    EXPECT_FALSE(isHinting());
    EXPECT_EQ(bib(), "jowl2");
    waitFor("milk");
    wait(1.6f);
    shot("lesson_done");
    EXPECT_TRUE(heard("Eat_change_yowl") && heard("Eat_change_yowl2"));

    restart();
    waitFor("milk");
    EXPECT_FALSE(isHinting());
    EXPECT_EQ(bib(), "jowl2");
}

TEST_P(Mealtime, ClosingThePickerEndsTheLessonWithTheFirstBib) {
    start("Eat2", GetParam());
    choose("bib");
    choose("close");
    // Closing without a choice still puts on the first bib, since the menu opens only to a baby
    // that wears one.
    EXPECT_EQ(bib(), "jowl1");
    choose("cakes");
    EXPECT_TRUE(sees("food cake"));
}

TEST_P(Mealtime, AQuestRunsFromRefusalToTheNextActivity) {
    sitDown(GetParam());
    const bool isLittle = Config::isOneYearOld();
    bool& fruit = isLittle ? Config::eat_makefruitjuice_finished : Config::eat_fruitcut_finished;
    Config::currEatBabyQuest = HOAQUA;
    const int limit = Config::EAT_MAX_FOOD;
    // The loop includes the limit, so it serves one cake more than `EAT_MAX_FOOD`: with a limit of
    // 2 the wish appears after the third.
    for (int food = 0; food <= limit; ++food) {
        waitFor("cakes");
        EXPECT_FALSE(sees("wish"));
        eatCake();
    }
    waitFor("wish");

    choose("cakes");
    bite();
    wait(1);
    shot("refusal");
    EXPECT_TRUE(heard("Eat_koan") || heard("Eat_koan2"));
    // A refused bite leaves no dirt and takes no cake away from the menu.
    EXPECT_EQ(dirt(), 0);
    EXPECT_TRUE(sees("wish") && sees("cakes"));

    // A freshly cooked dish of the wrong kind is refused as well, and the wish still leads to the
    // fruit.
    returnWith(isLittle ? Config::eat_makechao_finished : Config::eat_makepizza_finished);
    bite();
    EXPECT_EQ(dirtKind(), "");
    EXPECT_FALSE(isHinting());
    EXPECT_TRUE(sees("cakes"));
    tap("wish");
    waitForScene(isLittle ? "Eat_MakeFruitJuice" : "Eat_FruitCut");

    returnWith(fruit);
    EXPECT_FALSE(sees("wish"));
    eatUp();
    // Juice leaves dirt and cut fruit does not.
    if (isLittle) wipe();
    waitUntil([&] { return heard("Eat_chew2"); });
    wait(1.5f);
    shot("full");
    waitFor("wish");
    wait(1);
    shot("next");
    EXPECT_FALSE(sees("cakes"));
    EXPECT_EQ(Config::EAT_MAX_FOOD, limit);
    // The cakes make limit + 1 and the fruit one more; neither refused dish is counted.
    EXPECT_EQ(Config::currEatCountFoodFinished, limit + 2);

    tap("wish");
    waitUntil([] { return Config::loadingGame_NextScene == nameOf(Config::eatNextQuestInfo->nameScene); });
}

TEST_P(Mealtime, TheWantedFoodEatenEarlyLetsTheBabyEatOnUntilFull) {
    sitDown(GetParam());
    // Cakes are of this kind, so the wish is already met while the baby eats its fill.
    Config::currEatBabyQuest = BANH;
    for (int food = 0; food <= Config::EAT_MAX_FOOD; ++food) eatCake();
    waitFor("wish");
    returnWith(Config::eat_makemilk_finished);
    bite();
    EXPECT_FALSE(heard("Eat_drink_milk"));
    EXPECT_TRUE(sees("wish"));
}

TEST_P(Mealtime, AFullBabyRefusesEvenTheFoodItWantedAndKeepsPointingOn) {
    // Refusing the cakes that it wished for must not take away the one bubble that leads on.
    sitDown(GetParam(), [] {
        Config::isEatInitQuest = Config::isEatCheckFinished = true;
        Config::currEatBabyQuest = BANH;
        Config::EAT_MAX_FOOD = 2;
        // One above the limit of 2, which is the count at which the baby is full.
        Config::currEatCountFoodFinished = 3;
        Config::eatNextQuestInfo = &ConfigBabyOrder::load().listConfigBabyOrders.at(1);
    });
    choose("cakes");
    wait(1);
    EXPECT_TRUE(heard("Eat_koan") || heard("Eat_koan2"));
    EXPECT_TRUE(sees("wish"));
    tap("wish");
    waitForScene("Shower");
}

TEST_P(Mealtime, TheMenuLeadsToTheCookingOfTheBabysAge) {
    using Ways = std::map<std::string, std::vector<std::string>>;
    const Ways little{{"EatMakeMilk", {"milk"}}, {"EatMakeChao", {"meal"}}, {"Eat_MakeFruitJuice", {"fruits"}}};
    const Ways big{{"Eat_MakeCereal", {"milk", "drink cereal"}},
                   {"Eat_MakePizza", {"meal", "pizza"}},
                   {"Eat_MakeHamberger", {"meal", "hamburger"}},
                   {"Eat_MakeBread", {"meal", "banh_mi"}},
                   {"Eat_FruitCut", {"fruits"}}};
    for (const auto& [cooking, buttons] : Config::isOneYearOld(GetParam()) ? little : big) {
        sitDown(GetParam());
        choose(buttons.front());
        // With one button, front and back are the same, and a second click would come too late.
        if (buttons.size() > 1) pick(buttons.back());
        EXPECT_EQ(Config::loadingGame_NextScene, cooking);
    }
}

class MealRules : public TableWalkthrough {};

TEST_F(MealRules, AQuestIsDrawnFromTheAllowedValues) {
    // The drawing is repeated on one scene, so each round has to clear the last quest before
    // asking for a new one.
    sitDown(boy_1y);
    ConfigBabyOrder ten;
    ten.listConfigBabyOrders.resize(10);
    scene().configBabyOrders = &ten;
    std::set<long> limits, suggestions;
    std::set<Config::EAT_GAMETYPE> wishes;
    for (int draw = 0; draw < 200; ++draw) {
        Config::resetEatQuest();
        scene().InitEatQuest();
        limits.insert(Config::EAT_MAX_FOOD);
        wishes.insert(Config::currEatBabyQuest);
        // The distance from the start of the list is the index, which holds as long as the quest
        // points into `ten` and the list is not resized. Of ten entries 0, 6, 7 and 9 must not be
        // drawn. If the other six came up evenly, the odds of missing a given one in 200 draws
        // would be below one in a quadrillion.
        suggestions.insert(Config::eatNextQuestInfo - ten.listConfigBabyOrders.data());
    }
    EXPECT_EQ(limits, (std::set<long>{2, 3}));
    EXPECT_EQ(wishes, (std::set{SUA, CHAO, BANH, HOAQUA}));
    EXPECT_EQ(suggestions, (std::set<long>{1, 2, 3, 4, 5, 8}));
}

TEST_F(MealRules, AMenuClickThatEndsAfterTheCakeIsTakenIsDropped) {
    sitDown(boy_3y);
    choose("cakes");
    // Both places are noted beforehand, because the cake is pressed while the click on the bib is
    // still under way.
    const Vec2 button = waitFor("bib").rect.centre(), cake = waitFor("food cake").rect.centre();
    press(button);
    release();
    press(cake);
    wait(1);
    release();
    // All three bites are left: the hasty press used none, and the picker did not open over the
    // meal.
    EXPECT_EQ(eatUp(), 3);
}

TEST_F(MealRules, AfterHastyTouchesTheMealCanStillBeFinished) {
    const std::set<std::string> waysOut{"back", "wish", "fruits", "drink cereal", "pizza", "hamburger", "banh_mi"};
    for (unsigned seed = 0; seed < 24; ++seed) {
        SCOPED_TRACE(seed);
        // The seed fixes the whole run, and `mt19937` gives the same numbers on every platform, so
        // a failing seed can be played again.
        std::mt19937 chance(seed);
        sitDown(girl_3y);
        // More than the 60 touches could ever finish, so the baby does not become full and the
        // menu stays.
        Config::EAT_MAX_FOOD = 100;
        for (int touch = 0; touch < 60; ++touch) {
            const std::vector<Target> all = targets();
            const Target target = all.at(chance() % all.size());
            if (!waysOut.contains(target.name)) {
                press(target.rect.centre());
                if (target.name.starts_with("food") || target.name == "tissue") moveTo("mouth", 0.1f);
                // About one touch in twelve is held long enough for a bite; the others are let go
                // early.
                if (chance() % 12 == 0) wait(4.1f);
                release();
            }
            wait(0.1f * float(chance() % 4));
        }
        // A press on something that is just leaving can land on a way out.
        wait(2);
        if (!EatScene::Ins) continue;
        // Clears up whatever the touches left behind, in the order of a meal: pour, eat, wipe.
        // Forty rounds are the limit, after which the missing menu fails the test.
        for (int step = 0; step < 40 && !sees("cakes"); ++step) {
            if (sees("carton")) tap("carton");
            if (sees("food*")) bite();
            if (sees("tissue")) wipe();
            wait(0.5f);
        }
        EXPECT_TRUE(sees("cakes"));
    }
}

TEST_F(MealRules, TheDishMenuPagesByThree) {
    sitDown(girl_3y);
    scene().pizza3YGroup->ShowPizza3yGroup();
    waitFor("dish spaghetti");
    EXPECT_FALSE(sees("up"));
    choose("down");
    // The position runs from 1 at the top to 0 at the bottom, so one page down lands in the
    // middle, where both arrows are shown.
    EXPECT_NEAR(scene().pizza3YGroup->scrollRect->verticalPosition(), 0.5f, 0.01f);
    EXPECT_TRUE(sees("up") && sees("down"));
    choose("dish sausage");
    EXPECT_TRUE(sees("food sausage"));
    EXPECT_FALSE(sees("dish*"));
}

} // namespace
} // namespace nursery
