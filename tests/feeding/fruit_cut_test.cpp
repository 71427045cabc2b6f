/*
 * Plays the fruit cutting scene the way a child would, from the meal table to the filled plate and
 * back. The helpers follow the order of the game: sitDown and choose lead into the scene, cut
 * takes the fruit and chops it, and fillPlate drags the pieces onto their outlines until the
 * finish button shows. Two tests then check what arrives in Eat2 and that it is loaded once. The
 * last one checks the fruit data and pictures without playing.
 */
#include "feeding/fruit_cut/fruit_cut_scene.h"
#include "feeding/table_walkthrough.h"
#include "foundations/config/config.h"
#include "foundations/data/data_item_group.h"

namespace nursery {
namespace {

class FruitCut : public TableWalkthrough, public testing::WithParamInterface<Config::BABY_TYPE> {
protected:
    /// The outline that looks like a piece.
    Vec2 outlineOf(const std::string& fruit, int piece) {
        for (const auto& outline : the<EatFruitCutScene>().listFruitShadows)
            if (outline->spriteFruitShadow->sprite.name() == fruit + std::to_string(piece) + "_shadow")
                return pixelOf(outline->node().worldPosition());
        // Records a failure but does not stop the test, so the caller carries on with a zero
        // position.
        ADD_FAILURE() << "no outline of " << fruit << piece;
        return {};
    }

    /// `done` is where the child says that the choice is made.
    void cut(const Place& done = "close") {
        waitFor("duahau");
        wait(0.6f);
        tap(done);
        waitFor("knife");
        wait(0.4f);
        shot("cut_2_knife");
        tap("knife");
        wait(1.25f);
        shot("cut_3_chop");
        waitFor("piece1");
        wait(0.9f);
        shot("cut_4_pieces");
    }

    void fillPlate(const std::string& fruit) {
        // Starting with piece 2 shows that the pieces need not come in number order. The button
        // must still be absent before each drag, so it may appear only after the third piece.
        for (const int piece : {2, 1, 3}) {
            EXPECT_FALSE(sees("finish"));
            drag("piece" + std::to_string(piece), outlineOf(fruit, piece));
        }
        waitFor("finish");
        wait(0.5f);
        shot("cut_5_plate");
    }
};
FOR_BABIES(FruitCut, boy_3y, girl_3y);

TEST_P(FruitCut, TheChosenFruitIsCutAndServed) {
    sitDown(GetParam());
    choose("fruits");
    tap("duahau");
    wait(1);
    shot("cut_1_choice");
    cut();
    fillPlate("duahau");
    // Pressed just as it would press itself, the button still leaves only once.
    const SceneLoads loads("Eat2");
    // With the 0.5 s that fillPlate waited after the button appeared, the tap comes about 4.7 s
    // into its life.
    wait(4.2f);
    tap("finish");
    waitForScene("Eat2");
    wait(1.5f);
    // eatUp gives up after 10 bites, so 5 means that the food ran out.
    EXPECT_EQ(eatUp("cut_6_served"), 5);
    waitUntil([] { return Config::isCompleteQuestTemp; });
    EXPECT_EQ(loads.count(), 1);

    // A later visit starts from the same fruit, a tap on that takes it, and the finish button presses itself.
    choose("fruits");
    cut(pixelOf({-3, -0.5f}));
    fillPlate("duahau");
    waitForScene("Eat2", 8);
    waitFor("food*");
}

TEST_P(FruitCut, APieceGoesBackFromTheWrongPlaceAndBackServesNothing) {
    // The stored id matches no fruit, so the scene has to open with another one. That is "bo",
    // whose outlines are used below.
    sitDown(GetParam(), [] { Config::SetCurrItemType(Config::ITEM_TYPE::Fruit, "no such fruit"); });
    choose("fruits");
    cut();
    // From above, so that it passes no other outline.
    const Node& piece = the<EatFruitCutScene>().listFruitCuts[0]->node();
    // A copy, taken before the press, because `piece` is a reference and its position changes with
    // the drag.
    const Vec2 home = piece.position;
    press("piece1");
    moveTo(pixelOf({-3, 2}));
    moveTo(Vec2(outlineOf("bo", 2).x, pixelOf({0, 2}).y));
    moveTo(outlineOf("bo", 2));
    release();
    EXPECT_LT(glm::distance(piece.position, home), 0.01f);

    fillPlate("bo");
    wait(4);
    const SceneLoads loads("Eat2");
    tap("back");
    waitForScene("Eat2");
    wait(3);
    EXPECT_FALSE(sees("food*"));
    EXPECT_EQ(loads.count(), 1);
}

using Fruits = Walkthrough;

TEST_F(Fruits, EachIsInBothGroupsAndDrawnWholeInPiecesAndAsOutlines) {
    start("Eat_FruitCut");
    for (const auto& [id, juice] : Config::dicFruitJuice_Colors) {
        for (const auto group : {Config::ITEM_TYPE::Fruit, Config::ITEM_TYPE::FruitJuice})
            EXPECT_TRUE(DataItemGroup::of(group).find(id)) << id;
        // The empty form is the whole fruit, so "bo" needs bo, bo1 to bo3 and bo1_shadow to
        // bo3_shadow.
        for (const char* form : {"", "1", "2", "3", "1_shadow", "2_shadow", "3_shadow"})
            EXPECT_TRUE(Sprite::find("Eat/fruit/" + id + form)) << id << form;
    }
}

} // namespace
} // namespace nursery
