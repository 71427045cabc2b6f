/*
 * Cooks porridge, cereal and milk in their scenes and checks stored choices, pickers, stirring and
 * hints. The stored ids are set before a scene starts, and the tests then compare the attachments,
 * skins and particles it shows with them. The stirring tests bring the cereal to the point where
 * the bowl takes the finger, then move it frame by frame and read the progress from the bowl's
 * animation time.
 */
#include <cmath>
#include <set>

#include "cooking/cereal/eat_make_cereal_scene.h"
#include "cooking/porridge/eat_make_chao_scene.h"
#include "foundations/loading/game_scene_manager.h"
#include "kitchen_walkthrough.h"

namespace nursery {
namespace {

using enum Config::ITEM_TYPE;

class Bowls : public KitchenWalkthrough {
protected:
    // Stores the same id for flour, fruit and cereal, so one helper serves both scenes. The id is
    // captured by value because the options keep the function after this call has returned.
    void startWith(const std::string& scene, const std::string& storedId) {
        options.prepare = [storedId] {
            for (const auto type : {Eat_MakeChao_Flour, Eat_MakeChao_Fruit, Cereal})
                Config::SetCurrItemType(type, storedId);
        };
        start(scene);
        wait(1);
    }

    // The order is fixed by the scene: the box is offered once the picker has closed, and the
    // spoon after the box.
    void cookCerealUpToStirring() {
        tap("carton");
        chooseIngredient("2");
        tap("box");
        tap("spoon");
        waitFor("bowl");
    }

    // The guide exists just while a hint is shown, so its presence is the answer.
    static bool isHinting() { return bool(GameSceneManager::instance().handGuide); }
};

TEST_F(Bowls, AStoredChoiceThatIsGoneFallsBackToTheFirst) {
    startWith("EatMakeChao", "gone");
    const SkeletonAnimation& porridge = *the<EatMakeChaoScene>().makeChaoAnimation;
    EXPECT_EQ(porridge.findAttachment("xbox")->name, "1");
    EXPECT_EQ(porridge.skinName(), "1_cauliflower");
    // The fallback is also written back, so the setting no longer holds the unknown id.
    EXPECT_EQ(Config::GetCurrItemType(Eat_MakeChao_Fruit), "1_cauliflower");

    startWith("Eat_MakeCereal", "gone");
    EXPECT_EQ(the<EatMakeCerealScene>().batAnimation->skinName(), "1");
    EXPECT_EQ(Config::GetCurrItemType(Cereal), "1");
}

TEST_F(Bowls, TheStoredCerealIsPouredWhenNoneIsChosen) {
    startWith("Eat_MakeCereal", "4");
    tap("carton");
    waitFor("close");
    wait(0.6f);
    EXPECT_FALSE(sees("box"));
    tap("close");
    tap("box");
    const auto& scene = the<EatMakeCerealScene>();
    // The particles are checked while the box is sweeping over the bowl, so the test waits for a
    // position and not for a fixed time.
    waitUntil([&] { return scene.cerealAnimation->node().worldPosition().x > 3.69f; }, "the box's sweep", 2);
    EXPECT_EQ(scene.batAnimation->skinName(), "4");
    EXPECT_TRUE(scene.parentEfx->find("4")->getInChildren<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(scene.parentEfx->find("1")->getInChildren<ParticleSystem>()->isPlaying());
}

TEST_F(Bowls, EveryIngredientOnOfferShowsInItsBowl) {
    start("EatMakeChao");
    SkeletonAnimation& bowl = *the<EatMakeChaoScene>().makeChaoAnimation;
    std::set<float> flourBlues;
    for (const std::string& id : DataItemGroup::of(Eat_MakeChao_Flour).ids()) {
        choose(id);
        EXPECT_EQ(bowl.findAttachment("xbox")->sprite.name(), id);
        // insert reports false for a value already in the set. Only the blue channel is compared,
        // so a new flour needs a blue of its own, even if its red or green differs.
        EXPECT_TRUE(flourBlues.insert(bowl.slot("heap").color.b).second) << id << " has no colour of its own";
    }
    tap("close");
    tap("flour");
    tap("jug");
    for (const std::string& id : DataItemGroup::of(Eat_MakeChao_Fruit).ids()) {
        // The corn lies on a later page of the picker, which is turned up to four times to reach
        // it.
        if (id == "6_corn")
            for (int page = 0; page < 4 && !sees(id); ++page) choose("right");
        choose(id);
        EXPECT_EQ(bowl.findAttachment("whole")->sprite.name(), id);
    }
}

TEST_F(Bowls, DrummingOnAPickersTickOffersTheNextStepOnce) {
    start("Eat_MakeCereal");
    tap("carton");
    waitFor("close");
    // From the moment that it begins to slide in.
    for (int beat = 0; beat < 20 && sees("close"); ++beat) {
        tap(waitFor("close").rect.centre());
        wait(0.1f);
    }
    // The repeated taps must count as one: a single tap on the box leads on to the spoon, and no
    // second box is left over.
    tap("box");
    waitFor("spoon");
    EXPECT_FALSE(sees("box"));
}

TEST_F(Bowls, OnlyAMovingFingerStirsAndTheSpoonStaysInTheBowl) {
    start("Eat_MakeCereal");
    cookCerealUpToStirring();
    const auto& scene = the<EatMakeCerealScene>();
    // The animation advances only by stirring, so its track time measures how much has been done.
    const auto stirred = [&] { return scene.batAnimation->current()->trackTime; };
    const Vec2 middle = waitFor("bowl").rect.centre();
    press(middle);
    wait(0.2f);
    const float atRest = stirred();
    wait(2);
    EXPECT_EQ(stirred(), atRest);

    // Wide circles, one in two seconds, are done in the 2.8 s that stirring takes.
    for (int frame = 0; frame < 160; ++frame) {
        // 3 degrees a frame make a circle in 120 frames. The 160 frames last about 2.67 seconds,
        // and 2.67 / 2.8 gives the fill of 0.95 expected below.
        const float angle = 3 * float(frame) * radiansPerDegree;
        game().move(middle + 180.0f * Vec2(std::cos(angle), std::sin(angle)));
        // The finger circles farther out than the spoon may go; the spoon is held within 0.5 of
        // the centre, and the rest is tolerance for rounding.
        ASSERT_LE(glm::distance(scene.spoonItem->node().worldPosition(), scene.batItem->centerPos->worldPosition()),
                  0.501f);
    }
    release();
    wait(1);
    EXPECT_NEAR(scene.progressBar->imgProgressBar->fillAmount, 0.95f, 0.03f);
    EXPECT_FALSE(sees("finish"));
    rub("bowl", "bowl", 0.6f);
    waitFor("finish", 1);
    EXPECT_FALSE(sees("bowl"));
}

TEST_F(Bowls, AGentleFingerStirsTooButATremblingOneDoesNot) {
    start("Eat_MakeCereal");
    cookCerealUpToStirring();
    const SkeletonAnimation& bowl = *the<EatMakeCerealScene>().batAnimation;
    const Vec2 middle = waitFor("bowl").rect.centre();
    press(middle);
    wait(0.2f);
    const float atRest = bowl.current()->trackTime;
    // The offsets run 0, 1, 2 and back to 0, so the finger moves by two pixels a frame at most and
    // gets nowhere.
    for (int frame = 0; frame < 120; ++frame) game().move(middle + Vec2(frame % 3, 0));
    EXPECT_EQ(bowl.current()->trackTime, atRest);

    // To and fro at 130 pixels a second.
    for (int stroke = 0; stroke < 10; ++stroke) moveTo(middle + Vec2(stroke % 2 ? -65 : 65, 0), 1);
    EXPECT_TRUE(sees("finish"));
}

TEST_F(Bowls, TheMilkSpoonComesBackWhenDroppedAndItsHintIsTheCerealsToo) {
    start("EatMakeMilk");
    EXPECT_FALSE(sees("tin") || sees("bottle") || sees("spoon"));
    tap("kettle");
    tap("tin");
    const Vec2 offered = waitFor("spoon").rect.centre();
    EXPECT_TRUE(isHinting());
    // Let go away from the bottle, the spoon returns to within two pixels of its place, and the
    // hint is gone after this first drag.
    drag("spoon", offered + Vec2(0, 200));
    EXPECT_LT(glm::distance(waitFor("spoon").rect.centre(), offered), 2);
    EXPECT_FALSE(isHinting());
    drag("spoon", "bottle mouth");
    EXPECT_FALSE(sees("spoon"));

    // The cereal scene shares the memory of that hint, so it must not show it again at its own
    // spoon.
    restart("Eat_MakeCereal");
    cookCerealUpToStirring();
    EXPECT_FALSE(isHinting());
}

} // namespace
} // namespace nursery
