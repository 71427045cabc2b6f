#include "scenes/cooking/porridge/ingredient_pickers.h"

#include "engine/scene/catalogue.h"
#include "foundations/config/config.h"
#include "scenes/kit/ui.h"
#include "scenes/kit/world.h"
#include "support/walkthrough.h"

namespace nursery {
namespace {

using enum Config::ITEM_TYPE;
using Reports = std::vector<std::string>;

class IngredientPickers : public Walkthrough {
protected:
    IngredientPickers() {
        options.prepare = [this] { Catalogue::current().addScene("Pantry", [this](Node& root) { build(root); }); };
        start("Pantry");
    }

    void build(Node& root) {
        addCamera(root);
        addBackground(root, "Kitchen/room");
        Node& canvas = addCanvas(root);
        flours = addFlourGroup(canvas);
        vegetables = addFruitGroup(canvas);
        const auto note = [this](IngredientItem* cell, Config::Item_State state) {
            reports.push_back(state == Config::Item_State::CLOSE ? "closed" : cell->iconSprite.name());
        };
        flours->InitCallBack(note);
        vegetables->InitCallBack(note);
    }

    void touch(const std::string& name) {
        wait(0.8f);
        tap(name);
        wait(0.8f);
    }

    Ref<EatMakeChao_FlourGroup> flours;
    Ref<EatMakeChao_FruitGroup> vegetables;
    Reports reports;
};

TEST_F(IngredientPickers, AFlourIsReportedOnceAndNotStored) {
    flours->ShowFlourGroup();
    touch("2");
    touch("2");
    shot("flour-group");
    EXPECT_EQ(flours->curFlourItem->iconSprite.name(), "2");
    EXPECT_EQ(Config::GetCurrItemType(Eat_MakeChao_Flour), "1");
    tap("close");
    EXPECT_EQ(reports, Reports{"2"});
    wait(0.6f);
    EXPECT_EQ(reports, (Reports{"2", "closed"}));
    EXPECT_FALSE(flours->node().isActive());
}

TEST_F(IngredientPickers, VegetablesArePagedToAndStored) {
    vegetables->ShowFruitGroup();
    touch("down");
    EXPECT_NEAR(vegetables->scrollRectFruit->verticalPosition(), 5.0f / 7, 0.01f);
    for (int page = 0; page < 3; ++page) touch("down");
    EXPECT_TRUE(sees("up"));
    EXPECT_FALSE(sees("down"));
    touch("7_tomato");
    shot("fruit-group");
    EXPECT_EQ(reports, Reports{"7_tomato"});
    EXPECT_EQ(Config::GetCurrItemType(Eat_MakeChao_Fruit), "7_tomato");
}

} // namespace
} // namespace nursery
