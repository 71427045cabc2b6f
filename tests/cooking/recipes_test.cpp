#include "kitchen_walkthrough.h"

namespace nursery {
namespace {

using enum Config::BABY_TYPE;

struct Dish {
    std::string scene;
    std::vector<Config::BABY_TYPE> babies;
    /// The buttons of the table's menu that order it.
    std::vector<std::string> order;
    void (KitchenWalkthrough::*cook)();
    std::string firstProp;
    int bites;
};

void PrintTo(const Dish& dish, std::ostream* out) {
    *out << dish.scene;
}

class Recipe : public KitchenWalkthrough, public testing::WithParamInterface<Dish> {
protected:
    const Dish& dish = GetParam();

    void order() {
        choose(dish.order.front());
        if (dish.order.size() > 1) pick(dish.order.back());
        waitForScene(dish.scene);
    }

    void cook() { (this->*dish.cook)(); }

    /// Waits at the table, and gives how often it has been loaded since the call.
    int visitsToTheTable() {
        const SceneLoads loads("Eat2");
        waitForScene("Eat2");
        wait(7);
        return loads.count();
    }
};

TEST_P(Recipe, IsOrderedCookedAndEaten) {
    for (const Config::BABY_TYPE baby : dish.babies) {
        sitDown(baby);
        order();
        cook();
        wait(0.8f);
        picture("finished");
        EXPECT_TRUE(heard("Eat_finished"));
        tap("finish");
        waitForScene("Eat2");
        waitFor("food*");
        wait(1);
        shot(dish.scene + "-served");
        EXPECT_EQ(eatUp(), dish.bites);
        wipe();
    }
}

TEST_P(Recipe, ServesNothingAfterBackAndFinishesByItselfOnALaterVisit) {
    sitDown(dish.babies.front());
    order();
    waitFor(dish.firstProp);
    wait(1);
    tap(dish.firstProp);
    wait(1);
    tap("back");
    EXPECT_EQ(visitsToTheTable(), 1);
    EXPECT_FALSE(sees("food*"));

    order();
    cook();
    wait(5);
    EXPECT_TRUE(sees("finish"));
    EXPECT_EQ(visitsToTheTable(), 1);
    EXPECT_TRUE(sees("food*"));
}

TEST_P(Recipe, AButtonPressedAsTheAutomaticFinishFallsDueLeavesOnce) {
    for (const bool isFinish : {false, true}) {
        SCOPED_TRACE(isFinish ? "finish" : "back");
        sitDown(dish.babies.back());
        order();
        cook();
        wait(4.7f);
        const Vec2 button = waitFor(isFinish ? "finish" : "back").rect.centre();
        for (int press = 0; press < 4; ++press) {
            tap(button);
            wait(0.15f);
        }
        EXPECT_EQ(visitsToTheTable(), 1);
        EXPECT_EQ(sees("food*"), isFinish);
    }
}

using Cook = KitchenWalkthrough;
const std::vector little{boy_1y, girl_1y}, big{boy_3y, girl_3y};

INSTANTIATE_TEST_SUITE_P(
    Kitchen, Recipe,
    testing::Values(Dish{"EatMakeMilk", little, {"milk"}, &Cook::makeMilk, "kettle", 1},
                    Dish{"EatMakeChao", little, {"meal"}, &Cook::makePorridge, "close", 3},
                    Dish{"Eat_MakeCereal", big, {"milk", "drink cereal"}, &Cook::makeCereal, "carton", 3},
                    Dish{"Eat_MakePizza", big, {"meal", "pizza"}, &Cook::makePizza, "sauce", 4},
                    Dish{"Eat_MakeHamberger", big, {"meal", "hamburger"}, &Cook::makeHamburger, "bun", 5},
                    Dish{"Eat_MakeBread", big, {"meal", "banh_mi"}, &Cook::makeToast, "bread", 5}),
    [](const auto& dish) { return dish.param.scene; });

} // namespace
} // namespace nursery
