#include "scenes/cooking/juice/juice.h"

#include <set>

#include "cooking/juice/juice_scene.h"
#include "engine/scene/world.h"
#include "engine/storage/content.h"
#include "feeding/table_walkthrough.h"
#include "foundations/config/config.h"
#include "foundations/sound/sound_manager.h"
#include "support/frames.h"

namespace nursery {
namespace {

std::vector<Sprite> fruitIcons(std::initializer_list<std::string> names) {
    std::vector<Sprite> sprites;
    for (const std::string& name : names) sprites.push_back(Sprite::load("Eat/fruit/icon/" + name));
    return sprites;
}

class Juice : public TableWalkthrough, public testing::WithParamInterface<Config::BABY_TYPE> {
protected:
    /// Where the fridge shows a fruit or, with `isIt` off, any other.
    Vec2 inFridge(const std::string& name, bool isIt = true) {
        waitFor("fruit");
        for (const auto& fruit : the<EatMakeFruitJuiceScene>().listItemFruits)
            if ((fruit->fruitName() == name) == isIt) return pixelOf(fruit->node().worldPosition());
        ADD_FAILURE() << "no " << name << " in the fridge";
        return {};
    }

    void blend() {
        waitFor("switch");
        shot("juice_4_closed");
        tap("switch");
        wait(2.1f);
        shot("juice_5_blending");
        waitFor("switch");
        shot("juice_6_blended");
        EXPECT_TRUE(SoundManager::Ins().sourceSoundLoop->isPlaying());
        tap("switch");
        wait(2.1f);
        shot("juice_7_pouring");
        EXPECT_FALSE(SoundManager::Ins().sourceSoundLoop->isPlaying());
        waitFor("finish");
        wait(0.3f);
        shot("juice_8_poured");
    }
};
FOR_BABIES(Juice, boy_1y, girl_1y);

TEST_P(Juice, TheChosenFruitIsBlendedAndDrunk) {
    sitDown(GetParam());
    choose("fruits");
    tap("chuoi");
    wait(1);
    shot("juice_1_choice");
    tap("lid");
    waitFor("top");
    wait(0.5f);
    shot("juice_2_open");
    drag(inFridge("chuoi"), "top");
    wait(0.7f);
    shot("juice_3_tipping");
    blend();
    tap("finish");
    waitForScene("Eat2");
    wait(1.5f);
    EXPECT_EQ(eatUp("juice_9_served"), 1);
    wipe();

    // On a later visit the banana waits in the fridge, and the finish button presses itself.
    choose("fruits");
    tap("lid");
    drag(inFridge("chuoi"), "top");
    blend();
    waitForScene("Eat2", 8);
    waitFor("food*");
}

TEST_P(Juice, OnlyTheChosenFruitGoesIntoTheOpenBlenderAndBackServesNothing) {
    sitDown(GetParam());
    choose("fruits");
    drag(inFridge("tao"), "lid");
    tap("lid");
    drag(inFridge("tao", false), "top");
    EXPECT_TRUE(heard("Eat_chon_sai"));
    EXPECT_FALSE(the<EatMakeFruitJuiceScene>().currItemFruit);
    std::set<std::string> kinds;
    for (const auto& fruit : the<EatMakeFruitJuiceScene>().listItemFruits) kinds.insert(fruit->fruitName());
    EXPECT_EQ(kinds.size(), 6u);

    drag(inFridge("tao"), "top");
    EXPECT_FALSE(sees("fruit"));
    tap(pixelOf({5.7f, -0.1f})); // The picker's middle cell, under its cover.
    wait(0.5f);
    EXPECT_EQ(Config::GetCurrItemType(Config::ITEM_TYPE::FruitJuice), "tao");
    blend();
    tap("back");
    waitForScene("Eat2");
    wait(3);
    EXPECT_FALSE(sees("food*"));
}

TEST_P(Juice, ACompleteOrderClosesTheBlenderForTheSwitch) {
    start("Eat_MakeFruitJuice", GetParam());
    tap("lid");
    waitFor("fruit");
    // No part of the game gives orders: this stands in for one, and its ticket reports to the kitchen as in a scene.
    auto& ticket = addOrderTicket(the<EatMakeFruitJuiceScene>(), {2.6f, 2.6f});
    ticket.InitListOrder(fruitIcons({"tao", "le", "nho"}));
    wait(2);
    for (const char* name : {"tao", "le", "nho"}) ticket.SetFruitItemFinish(name);
    wait(1.45f);
    shot("ticket_complete");
    waitFor("switch");
    EXPECT_FALSE(sees("fruit")) << "the fridge is closed once the order is done";
    blend();
    EXPECT_FALSE(ticket.node().isActive());
    tap("finish");
    waitForScene("Eat2");
}

/// The ticket alone, which no scene gives an order yet.
class OrderTicket : public testing::Test {
protected:
    OrderTicket() { content::open(content::locate()); }

    World world;
    EatMakeFruitJuice_Smoothie_OrderGroup& ticket = addOrderTicket(world.persistentRoot(), Vec2(0));
};

TEST_F(OrderTicket, TicksDeliveriesAndReportsACompleteOrderOnce) {
    int reports = 0;
    ticket.InitCallBack([&] { ++reports; });
    ticket.InitListOrder(fruitIcons({"tao", "le", "nho"}));
    stepSeconds(2);
    ticket.SetFruitItemFinish("le");
    stepSeconds(1);
    for (const auto& line : ticket.listOrderItems) {
        EXPECT_NEAR(line->node().scale.x, 1, 0.001f);
        EXPECT_EQ(line->tick->node().isActive(), line->icon->sprite.name() == "le");
    }

    ticket.ShowResetListOrder(fruitIcons({"kiwi", "dua", "dao"}));
    stepSeconds(1);
    EXPECT_EQ(ticket.GetCounFruitFinished(), 0);
    EXPECT_TRUE(ticket.CheckFruitItem("dua"));
    EXPECT_FALSE(ticket.CheckFruitItem("le"));
    EXPECT_FALSE(ticket.listOrderItems[1]->tick->node().isActive());

    // A fruit that is not on the card counts too, and a fourth delivery reports nothing more.
    for (const char* name : {"kiwi", "bo", "dao", "dua"}) ticket.SetFruitItemFinish(name);
    stepSeconds(1.45f);
    EXPECT_EQ(reports, 0) << "not before the large tick has come";
    EXPECT_TRUE(ticket.tick->node().isActive());
    stepSeconds(2);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(ticket.node().isActive());
}

} // namespace
} // namespace nursery
