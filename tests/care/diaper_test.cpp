/*
 * Changes a diaper by touch: open both tapes, bin the old diaper, wipe, powder and choose a new
 * one. The tests follow the hints, hurry ahead of them, scribble at random, or call the scene's
 * methods directly. waitForHint ties them together, as it waits until a single hint shows and then
 * checks that the baby is covered. What was chosen is read back from Config and, under a suit,
 * from the wear scene.
 */
#include <gmock/gmock.h>

#include <random>

#include "care/diaper/diaper_scene.h"
#include "care/wear/wear_scene.h"
#include "foundations/config/config.h"
#include "foundations/hint/hint_hand.h"
#include "support/garments.h"
#include "support/walkthrough.h"

namespace nursery {
namespace {

using testing::ElementsAre;

class DiaperChange : public BabyWalkthrough {
protected:
    Skeleton& baby() { return *the<Diaper::DiaperScene>().baby; }
    std::string chosenDiaper() {
        return Config::GetCurrItemType(Config::ITEM_TYPE::Wear_1y_Diaper, nameOf(GetParam()));
    }

    /// The names of the hint hands that show.
    std::vector<std::string> hints() {
        std::vector<std::string> names;
        for (const HintHand* hint : the<Diaper::DiaperScene>().anim->node().getAllInChildren<HintHand>())
            if (hint->node().isActiveInTree()) names.push_back(hint->node().name);
        return names;
    }

    // Both slots must hold something at each stage, also between taking off the old diaper and
    // putting on the new one.
    void expectCovered() {
        for (const char* slot : {"diaper_vest", "diaper_cloth"}) EXPECT_TRUE(baby().findAttachment(slot)) << slot;
    }

    void waitForHint(const std::string& name) {
        // Compares the whole list, so a second hint showing at the same time keeps this waiting.
        waitUntil([&] { return hints() == std::vector{name}; }, name);
        wait(0.6f);
        expectCovered();
    }
};
FOR_BABIES(DiaperChange, boy_1y, girl_1y);

TEST_P(DiaperChange, FollowingTheHintsEndsInAFreshDiaper) {
    start("Diaper");
    waitForHint("hint_right");
    EXPECT_TRUE(heard("Diaper_Cry"));
    EXPECT_THAT(garmentsOn(baby()), ElementsAre("silent1", "shirt1", "sleeve1"));
    shot("diaper_1_crying");

    // A small hand's stroke of a little less than a world unit (100 design pixels) opens nothing; a little more opens
    // a tape.
    forgetSounds();
    swipe("Diaper", {90, 0});
    EXPECT_FALSE(heard("Diaper_Unwrap"));
    swipe("Diaper", {130, 0});
    EXPECT_TRUE(heard("Diaper_Unwrap"));
    // Swipes again the way that has already opened a tape. The diaper must not come off by this,
    // since the other tape is still closed.
    swipe("Diaper", {130, 0});
    // Clears the sounds heard so far, so that five quiet seconds show that the crying has ended
    // with the first tape.
    forgetSounds();
    wait(5);
    EXPECT_FALSE(heard("Diaper_Cry"));
    EXPECT_FALSE(sees("dirty diaper"));
    waitForHint("hint_left");
    shot("diaper_2_one_tape");
    swipe("Diaper", {-130, 0});

    waitForHint("hint_bin");
    shot("diaper_3_off");
    // Remembered to check that a diaper let go away from the bin returns to exactly this place.
    const Vec2 dirtyPlace = waitFor("dirty diaper").rect.centre();
    press("dirty diaper");
    moveTo(pixelOf({-2, 1}));
    wait(0.3f);
    shot("diaper_4_carried");
    release();
    EXPECT_EQ(waitFor("dirty diaper").rect.centre(), dirtyPlace);
    drag("dirty diaper", "Trash");

    waitForHint("hint_tap");
    wait(0.5f);
    shot("diaper_5_wipes");
    tap("wipe");
    waitForHint("hint_wipe");
    shot("diaper_6_sheet");
    drag("wipe", "Diaper");
    wait(0.3f);
    shot("diaper_7_wiping");
    wait(1);
    shot("diaper_8_thrown");

    tap("powder"); // Too early: it is not there to be seen yet.
    waitForHint("hint_tap");
    EXPECT_FALSE(heard("Diaper_Chalk"));
    shot("diaper_9_powder");
    tap("powder");
    wait(1.3f);
    shot("diaper_a_powdering");
    EXPECT_FALSE(Config::isCompleteQuestTemp);

    tap("5");
    wait(0.8f);
    shot("diaper_b_happy");
    EXPECT_THAT(garmentsOn(baby()), ElementsAre("silent5", "shirt1", "overall_silent5", "sleeve1"));
    // A second choice replaces the first: the overall that came with 5 must be gone, and the
    // diaper remembered at the end is 3.
    tap("3");
    wait(4);
    shot("diaper_c_done");
    expectCovered();
    EXPECT_THAT(garmentsOn(baby()), ElementsAre("silent3", "shirt1", "sleeve1"));
    EXPECT_TRUE(baby().isPlaying("diaper/idle"));
    EXPECT_TRUE(Config::isCompleteQuestTemp);
    EXPECT_THAT(hints(), ElementsAre());
    EXPECT_EQ(chosenDiaper(), "3");
    for (const char* sound : {"Diaper_Unwrap", "Diaper_Baby_Lock", "Diaper_Silent_Empty", "Diaper_Paper",
                              "Diaper_Chalk", "Diaper_Complete", "Diaper_Clapping"})
        EXPECT_TRUE(heard(sound)) << sound;
}

TEST_P(DiaperChange, AHastyChangeUnderASuitWipesOnceAndOnlyRemembersTheDiaper) {
    // Puts on suit 2 first, because a diaper chosen under a suit is stored in another way than one
    // on a bare baby.
    start("Wear");
    tap("2");
    wait(1);
    restart("Diaper");
    wait(1);
    // Opens the left tape before the right one, the reverse of what the hints ask for.
    swipe("Diaper", {-130, 0});
    swipe("Diaper", {130, 0});
    drag("dirty diaper", "Trash");
    drag("wipe", "Diaper"); // While the bin is still leaving.
    wait(1.3f);
    EXPECT_TRUE(sees("Trash"));

    forgetSounds();
    // Holds the finger where the wiping took place; the sound of the wipe must not come a second
    // time.
    hold("Diaper", 8);
    EXPECT_FALSE(heard("Diaper_Paper"));
    tap("powder");
    tap("4");
    wait(1);
    // The chosen diaper item stays at -1 under the suit, while the wear scene still knows that
    // diaper 4 is on.
    EXPECT_EQ(chosenDiaper(), "-1");
    EXPECT_EQ(Wear::WearScene::idItemDiaperWearing(), "4");
}

TEST_P(DiaperChange, TheHintsLeadToTheEndAfterAnyScribbling) {
    // World positions the scribbling picks from. The first is also where the dirty diaper is
    // taken, and the third where wipe and powder are tapped.
    const Vec2 places[] = {{0, -2.9f}, {0, -2}, {-4.8f, -1.6f}, {-4, -2.8f}, {-2.5f, -2}, {3, 1}};
    for (unsigned seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto anywhere = [&] { return pixelOf(places[random() % std::size(places)]); };
        start("Diaper");
        // Later seeds scribble longer, from 6 strokes for seed 0 to 44 for seed 19, with pauses of
        // 0 to 0.45 seconds.
        for (unsigned stroke = 0; stroke < 6 + 2 * seed; ++stroke) {
            press(anywhere());
            moveTo(anywhere(), 0.1f);
            release();
            wait(float(random() % 4) * 0.15f);
        }
        // From here on just the hints are obeyed, until the diapers to choose from appear. Twelve
        // turns without that count as being stuck.
        for (int turn = 0; !sees("3"); ++turn) {
            ASSERT_LT(turn, 12) << "wedged";
            wait(2.2f);
            // Reads the hints anew at each question, so a hint that changes during a turn can
            // still be answered in the same turn.
            const auto shows = [&](const char* hint) { return hints() == std::vector<std::string>{hint}; };
            const Vec2 pad = pixelOf(places[2]);
            if (shows("hint_right")) swipe("Diaper", {130, 0});
            if (shows("hint_left")) swipe("Diaper", {-130, 0});
            if (shows("hint_bin")) drag(pixelOf(places[0]), pad);
            if (shows("hint_tap")) tap(pad);
            if (shows("hint_wipe")) drag(pad, "Diaper");
        }
    }
}

TEST_P(DiaperChange, TheWipeAndThePowderCanBeBroughtOutDirectly) {
    start("Diaper");
    wait(1);
    auto& scene = the<Diaper::DiaperScene>();
    // Brings the scene by hand to where the wipe is due, with the item tray in place and the
    // crying stopped, as the earlier stages are skipped.
    scene.parentItem->position.x = -4.51f;
    scene.stopRoutines("ICry");
    scene.WipeAppear();
    // Called straight after the wipe, without waiting, so both items have to be present together
    // and the packet fully opaque.
    scene.WearDiaper();
    waitForHint("hint_tap");
    EXPECT_TRUE(sees("wipe") && sees("powder"));
    const SkeletonAnimation& packet = *the<Diaper::ItemPaper>().render;
    EXPECT_TRUE(packet.node().isActiveInTree() && packet.color.a == 1);
    EXPECT_TRUE(baby().isPlaying("diaper/suprise"));
}

} // namespace
} // namespace nursery
