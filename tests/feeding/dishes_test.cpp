/*
 * Serves dishes to a baby, feeds them by dragging to the mouth, and checks the bites, the dirt and
 * the count of finished meals. `sitDown` begins a visit and runs a function that prepares the
 * stored state, such as the flag of a dish brought from cooking. One table drives the full course
 * from serving to wiping for the listed dishes; the other tests look at interrupted bites,
 * reports, repeated servings and stored ids.
 */
#include "feeding/eat/dishes/dishes.h"
#include "foundations/data/data_item_group.h"
#include "table_walkthrough.h"

namespace nursery {
namespace {

using enum Config::BABY_TYPE;
using enum Config::EAT_GAMETYPE;

// A row has either a flag or an order: with a flag the dish is served on arrival, and with a null
// flag the buttons are pressed in turn.
struct Meal {
    std::string name;
    Config::BABY_TYPE baby;
    /// The flag of a cooked dish, or else the buttons that order it.
    bool* cooked;
    std::vector<std::string> order;
    Config::EAT_GAMETYPE kind;
    int bites;
    std::string dirt;
};

void PrintTo(const Meal& meal, std::ostream* out) {
    *out << meal.name;
}

class Dish : public TableWalkthrough, public testing::WithParamInterface<Meal> {};

TEST_P(Dish, IsServedEatenAndWipedAway) {
    const Meal& meal = GetParam();
    sitDown(meal.baby, [&] {
        if (meal.cooked) *meal.cooked = true;
        Config::SetCurrItemType(Config::ITEM_TYPE::FruitJuice, "dautay");
        Config::SetCurrItemType(Config::ITEM_TYPE::Fruit, "duahau");
        Config::SetCurrItemType(Config::ITEM_TYPE::Eat_MakeChao_Fruit, "2_carrot");
        // The length of the name picks the bib, so the rows wear different ones: "milk" gets 4 and
        // "spaghetti" 9.
        Config::SetCurrItemType(Config::ITEM_TYPE::Yowl, std::to_string(meal.name.size()));
    });
    // Serving uses the flag up; if it stayed set, the same dish could be served again on the next
    // visit.
    EXPECT_FALSE(meal.cooked && *meal.cooked);
    for (const std::string& button : meal.order) {
        // Addresses are compared to find the last and first button, so `button` has to stay a
        // reference into the order.
        if (&button == &meal.order.back()) shot(meal.name + "_-order");
        &button != &meal.order.front() && meal.kind == CHAO ? pick(button) : choose(button);
    }
    if (meal.name == "milk") shot("milk_-pouring");
    wait(0.8f);
    EXPECT_FALSE(sees("tissue"));
    EXPECT_EQ(eatUp(meal.name), meal.bites);
    EXPECT_EQ(scene().currGameType, meal.kind);
    EXPECT_FALSE(sees("bib"));

    if (!meal.dirt.empty()) {
        waitFor("tissue");
        wait(0.7f);
        shot(meal.name + "_wipe");
        EXPECT_EQ(dirt(), 1);
        // A meal that leaves dirt is not complete until the mouth is wiped, so the bib button and
        // the count come after that.
        EXPECT_FALSE(Config::isCompleteQuestTemp);
        EXPECT_EQ(dirtKind(), meal.dirt);
        wipe();
        EXPECT_TRUE(heard("Eat_wash_mouth"));
    }
    waitFor("bib");
    EXPECT_FALSE(sees("tissue"));
    EXPECT_FALSE(sees("food*"));
    EXPECT_TRUE(Config::isCompleteQuestTemp);
    EXPECT_EQ(Config::currEatCountFoodFinished, 1);
}

// The name of the dish becomes the name of the test, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Dish,
    testing::Values(Meal{"bottle", boy_1y, &Config::eat_makemilk_finished, {}, SUA, 1, "milk"},
                    Meal{"porridge", girl_1y, &Config::eat_makechao_finished, {}, CHAO, 3, "porridge"},
                    Meal{"juice", girl_1y, &Config::eat_makefruitjuice_finished, {}, HOAQUA, 1, "milk"},
                    Meal{"cereal", boy_3y, &Config::eat_makecereal_finished, {}, SUA, 3, "porridge"},
                    Meal{"pizza", girl_3y, &Config::eat_makepizza_finished, {}, CHAO, 4, "cake"},
                    Meal{"hamburger", boy_3y, &Config::eat_makehamberger_finished, {}, BANH, 5, "cake"},
                    Meal{"toast", girl_3y, &Config::eat_makebread_finished, {}, CHAO, 5, "cake"},
                    Meal{"fruit", boy_3y, &Config::eat_fruitcut_finished, {}, HOAQUA, 5, ""},
                    Meal{"spaghetti", girl_3y, nullptr, {"meal", "spaghetti"}, CHAO, 3, "spaghetti"},
                    Meal{"sausage", boy_3y, nullptr, {"meal", "sausage"}, CHAO, 4, "sausage"},
                    Meal{"chicken", girl_3y, nullptr, {"meal", "chicken"}, CHAO, 3, "sausage"},
                    Meal{"yogurt", boy_3y, nullptr, {"milk", "drink yogurt"}, SUA, 3, "milk"},
                    Meal{"milk", girl_3y, nullptr, {"milk", "drink milk", "carton"}, SUA, 1, "milk"},
                    Meal{"cake", boy_1y, nullptr, {"cakes"}, BANH, 3, "cake"},
                    Meal{"macarons", girl_3y, nullptr, {"cakes", "3"}, BANH, 3, "cake"}),
    [](const auto& meal) { return meal.param.name; });

class Feeding : public TableWalkthrough {};

TEST_F(Feeding, ADropBesideTheMouthIsNoBiteButHoldingThereIs) {
    sitDown(boy_1y, [] { Config::eat_makechao_finished = true; });
    const EatDish& bowl = the<EatBatChaoItem>();
    press("food porridge");
    // A spoonful is taken from the three as soon as it is lifted, and goes back if it is dropped
    // aside.
    EXPECT_EQ(bowl.left, 2);
    moveTo("mouth");
    wait(3);
    // Three seconds at the mouth are too short for a bite, and the two spent over here do not
    // count towards it.
    moveTo(pixelOf({-5, 1}));
    wait(2);
    shot("looking");
    EXPECT_GT(the<BabyEatManager>().left->alpha, 0.5f);
    release();
    EXPECT_EQ(bowl.left, 3);

    press("food porridge");
    moveTo("mouth");
    // The hold is timed afresh: the bite comes between 3.5 and 4.3 seconds after the new arrival.
    // Had the earlier 3 seconds been kept, the chewing would be heard before the first check.
    wait(3.5f);
    EXPECT_FALSE(heard("Eat_chew4"));
    wait(0.8f);
    EXPECT_TRUE(heard("Eat_chew4"));
    release();
    EXPECT_EQ(bowl.left, 2);
    // One of three bites leaves a third of the full dirt.
    EXPECT_NEAR(dirt(), 1.0f / 3, 0.001f);
    EXPECT_EQ(eatUp(), 2);
}

TEST_F(Feeding, ABottleHeldInTheMouthIsDrunkOnce) {
    sitDown(girl_1y, [] { Config::eat_makemilk_finished = Config::eat_makechao_finished = true; });
    // Nine seconds would be long enough for a second helping, but the bottle goes after one. The
    // porridge, also ready, keeps its flag and is not served by the way.
    drag("food bottle", "mouth", 9);
    EXPECT_FALSE(sees("food*"));
    EXPECT_TRUE(Config::eat_makechao_finished);

    // Holding still wipes twice a second; letting go early leaves the rest for later.
    drag("tissue", "mouth", 1.1f);
    // The full dirt of 1 has dropped to 0.4, and it stays there until the tissue is taken up
    // again.
    EXPECT_NEAR(dirt(), 0.4f, 0.001f);
    press("tissue");
    moveTo("mouth");
    shot("wiping");
    wait(1);
    shot("clean");
    release();
    waitFor("bib");
    EXPECT_EQ(Config::currEatCountFoodFinished, 1);
}

TEST_F(Feeding, TheTableHearsOfAPressWithTheFullPotAndOfNoDropBesideTheMouth) {
    using Report = Config::MOUSE_ITEM_TYPE;
    const auto dropAside = [&](const std::string& food) {
        press(food);
        moveTo(pixelOf({4, -2.4f}));
        release();
        wait(0.5f);
    };
    // This list hides the fixture's `heard` function for the rest of the test.
    std::vector<std::pair<int, Report>> heard;
    sitDown(boy_3y);
    choose("milk");
    choose("drink yogurt");
    scene().yogurtItem->InitCallBack([&](int left, Report report) { heard.emplace_back(left, report); });
    dropAside("food yogurt");
    // The report is made before the portion is taken, so it says 3, and the drop beside the mouth
    // adds no second report.
    EXPECT_EQ(heard, (std::vector<std::pair<int, Report>>{{3, Report::MOUSE_DOWN}}));
    EXPECT_EQ(the<EatYogurtItem>().left, 3);

    std::vector<Report> told;
    sitDown(girl_1y, [] { Config::eat_makemilk_finished = true; });
    scene().binhSuaItem->InitCallBack([&](Report report) { told.push_back(report); });
    dropAside("food bottle");
    EXPECT_EQ(told, std::vector{Report::MOUSE_DOWN});
}

TEST_F(Feeding, TheCupcakeLeavesItsCaseAndCanBeServedAgain) {
    sitDown(girl_1y, [] { Config::SetCurrItemType(Config::ITEM_TYPE::Cake, "12"); });
    for (int round = 0; round < 2; ++round) {
        choose("cakes");
        bite();
        bite();
        // The third bite is held until it is taken. It empties the case, whose picture is then the
        // fourth one, "12_4".
        drag("food cake", "mouth", 4.5f);
        EXPECT_FALSE(sees("food*"));
        EXPECT_EQ(the<EatCakeItem>().itemCakeAllIn->iconCake->sprite.name(), "12_4");
        wipe();
    }
}

TEST_F(Feeding, StoredIdsThatAreGoneFallBack) {
    // Each of these dishes is served after its stored choices have been replaced by an id that no
    // longer exists.
    const std::pair<Config::BABY_TYPE, bool*> visits[]{{boy_1y, &Config::eat_makefruitjuice_finished},
                                                       {boy_1y, &Config::eat_makechao_finished},
                                                       {boy_3y, &Config::eat_makecereal_finished},
                                                       {boy_3y, &Config::eat_fruitcut_finished}};
    for (const auto& [who, cooked] : visits) {
        sitDown(who, [flag = cooked] {
            using enum Config::ITEM_TYPE;
            for (const auto type : {Yowl, Cake, Fruit, FruitJuice, Cereal, Eat_MakeChao_Fruit})
                Config::SetCurrItemType(type, "gone");
            *flag = true;
        });
        EXPECT_EQ(bib(), "jowl1");
        eatUp();
        // Cut fruit leaves no dirt, as in the table above, so there would be no tissue to wait
        // for.
        if (cooked != &Config::eat_fruitcut_finished) wipe();
        choose("cakes");
        EXPECT_EQ(the<EatCakeItem>().itemCakeAllIn->cakeName, "1");
    }
}

TEST_F(Feeding, EveryChoiceHasItsPictures) {
    using enum Config::ITEM_TYPE;
    sitDown(boy_3y);
    // A cake is shown by a picture for each of its three bites: id 12 needs "12_1", "12_2" and
    // "12_3".
    for (const std::string& id : DataItemGroup::of(Cake).ids())
        for (const char* frame : {"_1", "_2", "_3"}) EXPECT_TRUE(Sprite::find("Eat/Cake/" + id + frame)) << id;
    for (const DataItemGroupInfo& item : DataItemGroup::of(Yowl).items) {
        // The picture's own name has to equal the id, and the worn bib is found by putting "jowl"
        // before that id.
        EXPECT_EQ(Sprite::load(item.icon).name(), item.id);
        EXPECT_TRUE(Sprite::find("clothes/jowl/jowl" + item.id)) << item.id;
    }
    for (const auto& [fruit, colour] : Config::dicFruitJuice_Colors) {
        Skeleton& glass = *scene().fruitJuiceItem->animation;
        glass.setSkin(fruit);
        EXPECT_EQ(glass.shownColor("juice"), colour) << fruit;
        scene().fruit3yItem->InitEatFruit3yItem(fruit);
        const bool isBig = the<EatFruit3yItem_ItemFruit>().fruitType != EatFruit3yItem_ItemFruit::ITEMFRUIT3Y_TYPE::ONE;
        // Fruit of the type `ONE` needs no peel pictures; the others need both.
        EXPECT_TRUE(!isBig ||
                    (Sprite::find("Eat/fruit/vo/" + fruit + "1.2") && Sprite::find("Eat/fruit/vo/" + fruit + "1.3")));
    }
}

} // namespace
} // namespace nursery
