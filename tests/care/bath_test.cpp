/*
 * Plays the bath by touch, from the first valve hint through washing, rinsing and drying to the
 * wardrobe, and checks hints, step numbers, sounds and settings on the way. The Bath helpers each
 * carry one stage and leave the scene where the next can go on, so a test calls begin first, then
 * fillTub, and ends with dryAndLeave if it goes as far as the wardrobe. The same helpers serve
 * tests that look at one effect or touch the props in random order. Progress is read from the
 * scene's step, which starts at -1, and from its hair and body states.
 */
#include <random>

#include "care/bath/item_bottles.h"
#include "care/bath/item_valve.h"
#include "care/bath/shower_scene.h"
#include "care/bath/touch_to_move_item_shower.h"
#include "care/drying/wear_shower_scene.h"
#include "engine/storage/settings.h"
#include "foundations/config/config.h"
#include "support/walkthrough.h"

namespace nursery {
namespace {

using Shower::ItemValve;

// The order matters: the toys are played from top to bottom, and the test that does so relies on
// ball1 being the last one out.
const std::vector<std::pair<std::string, std::string>> toySounds = {{"duck", "Shower_boat_duck"},
                                                                    {"turtle", "Shower_fish"},
                                                                    {"crocodile", "Shower_play_boat"},
                                                                    {"shark", "Shower_shark"},
                                                                    {"bubble_pot", "Shower_thoi_bong"},
                                                                    {"bubble_gun", "Shower_bubble"},
                                                                    {"water_pistol", "Shower_water_gun2"},
                                                                    {"octopus", "Shower_bach_tuoc"},
                                                                    {"pig", "Shower_pig"},
                                                                    {"ball1", "Shower_ball"}};

class Bath : public BabyWalkthrough {
protected:
    // The setting is 0 while the tutorial is still due and 1 once it has been done. ItemGel::isTut
    // is static, so a value left by an earlier test in the same process would otherwise carry over
    // into this one.
    void begin(bool isTutorial) {
        options.prepare = [isTutorial] {
            Shower::ItemGel::isTut = false;
            settings::setInt("ShowerTutorial", isTutorial ? 0 : 1);
        };
        start("Shower");
        wait(1);
    }

    Shower::ShowerScene& bath() { return the<Shower::ShowerScene>(); }
    void picture(const std::string& name) { shot(nameOf(GetParam()) + "_" + name); }
    // Takes design pixels counted from the top left with y down, on a screen whose middle is (667,
    // 375), and turns them into world units of 100 pixels with y up. For example (560, 215)
    // becomes (-1.07, 1.6) before pixelOf maps it to the real screen.
    static Vec2 at(float x, float y) { return pixelOf({(x - 667) / 100, (375 - y) / 100}); }

    // State and step have to match in the same moment, because the same hint returns at several
    // steps: OpenWater is shown at -1, 4 and 9.
    void expectHint(const std::string& state, int step) {
        waitUntil([&] { return bath().animHand->state() == state && bath().step == step; },
                  "the hint " + state + " at step " + std::to_string(step));
    }

    // Needs an empty tub with the water off. The step goes from -1 to 0 when the tub is full, and
    // to 1 when the water is then turned off, so the last tap must wait for step 0.
    void fillTub() {
        tap("valve");
        wait(1.5f);
        picture("02_filling");
        tap("valve"); // Too early: the tub is not full.
        waitUntil([&] { return bath().step == 0; });
        tap("valve");
        waitUntil([&] { return bath().step == 1; });
    }

    /// Zigzags over the hair or the chest, and lifts the finger as soon as it is done.
    void lather(const Place& from, float top, const std::function<bool()>& done, const std::string& name = {}) {
        press(from);
        // Gives up after 6 strokes of 21 moves without failing by itself. A lather that never
        // finishes shows up in whatever the caller waits for next.
        for (int stroke = 0; stroke < 6 && !done(); ++stroke) {
            for (int i = 0; i <= 20 && !done(); ++i) {
                // Even strokes run from x 547 to 787 at the height top, odd ones back from 787 to
                // 547 and 40 lower. Each stroke thus begins at the x where the last one ended, and
                // the finger never jumps sideways.
                moveTo(at(667 + float(stroke % 2 ? 10 - i : i - 10) * 12, top + float(stroke % 2) * 40), 0.03f);
                if (stroke == 0 && i == 12 && !name.empty()) picture(name);
            }
        }
        release();
    }
    // Presses the hair itself at (560, 215), close to the left end of the first stroke, as no tool
    // is held for this.
    void rubHair(const std::string& name = {}) {
        lather(
            at(560, 215), 215, [&] { return bath().CheckHandHairFinished(); }, name);
    }
    // Presses the sponge by its name and carries it to the chest, so the sponge has to be in sight
    // already.
    void rubBody(const std::string& name = {}) {
        lather(
            "sponge", 490, [&] { return bath().CheckBodyFinished(); }, name);
    }

    // Lets the water run for 6.4 seconds between the two taps. By then the glow must be showing,
    // and the second tap turns the shower off.
    void rinse(const std::string& name) {
        tap("valve");
        wait(2.4f);
        picture(name);
        wait(4);
        EXPECT_TRUE(bath().node().parent()->find("glow")->isActive()) << "nothing asks to turn the shower off";
        picture(name + "_done");
        tap("valve");
    }

    // First taps the tool to see the hint hide and come back, then rubs briefly and lets go, and
    // at last holds the tool over the spot until done is true. The finger lifts only after that,
    // so done has to be reachable while the tool is held.
    void useTool(const std::string& tool, const std::string& over, const std::function<bool()>& done) {
        waitFor(tool);
        wait(2);
        picture("20_" + tool + "_offered");
        const Animator& hand = *the<WearShower::WearShowerScene>().animHand;
        tap(tool);
        EXPECT_EQ(hand.state(), "HandHide");
        waitUntil([&] { return hand.state() != "HandHide"; }, "the hint to come back");
        rub(tool, over, 0.5f);
        press(tool);
        moveTo(over);
        wait(0.3f);
        picture("20_" + tool + "_used");
        waitUntil(done, tool + " to finish");
        release();
    }

    void dryAndLeave() {
        waitForScene("WearShower");
        EXPECT_TRUE(Config::isCompleteQuestTemp);
        auto& drying = the<WearShower::WearShowerScene>();
        useTool("towel", "Baby", [&] { return drying.alphaWater == 1; });
        useTool("dryer", "CheckNameHair", [&] { return drying.countDryer >= 1; });
        useTool("comb", "CheckNameHair", [&] { return drying.isCombHair; });
        waitFor("powder");
        wait(0.5f);
        // The way on must stay hidden until the powder has been used, even though towel, dryer and
        // comb are finished.
        EXPECT_FALSE(sees("next"));
        tap("powder"); // Before its hint is due.
        wait(2);
        picture("21_powder");
        waitFor("next");
        wait(0.6f);
        EXPECT_EQ(drying.animHand->state(), "HandHide");
        picture("22_dry");
        tap("next");
        waitForScene("Wear");
    }
};
FOR_EVERY_BABY(Bath);

TEST_P(Bath, TheTutorialLeadsThroughWashingAndDryingToTheWardrobe) {
    begin(true);
    expectHint("OpenWater", -1);
    picture("01_empty");
    fillTub();
    expectHint("Gel", 1);
    tap("gel");
    wait(2.1f);
    picture("03_bubble_bath");
    wait(2.6f);
    picture("04_clap");
    expectHint("Sampo", 2);
    tap("shampoo");
    wait(2.3f);
    picture("05_shampoo");
    expectHint("Hair", 3);
    wait(1);
    rubHair("06_rub_hair");
    expectHint("OpenWater", 4);
    wait(1);
    picture("07_foam");
    rinse("08_rinse");
    expectHint("Gel", 7);
    tap("gel");
    wait(2.5f);
    picture("09_body_gel");
    expectHint("Cotton", 8);
    tap("sponge");
    // Touching the sponge without rubbing hides the hint, which then returns at the same step 8,
    // as the body is not washed yet.
    expectHint("Hide", 8);
    expectHint("Cotton", 8);
    rubBody("10_rub_body");
    expectHint("OpenWater", 9);
    wait(1);
    picture("11_soaped");
    rinse("12_rinse");
    expectHint("PlayItemBoat", 12);
    tap("towel");
    // Putting the towel to use does not end the tutorial. The setting turns to 1 after the duck,
    // by the time the way on appears.
    EXPECT_EQ(settings::getInt("ShowerTutorial"), 0);
    tap("duck");
    waitFor("next");
    EXPECT_EQ(settings::getInt("ShowerTutorial"), 1);
    wait(1);
    picture("13_duck");
    tap("towel");
    dryAndLeave();
}

TEST_P(Bath, ALaterVisitCanEndAfterTwoPropsAndEveryToyHasItsGame) {
    begin(false);
    expectHint("OpenWater", -1);
    fillTub();
    EXPECT_EQ(bath().animHand->state(), "Hide");
    int used = 0;
    for (const auto& [toy, sound] : toySounds) {
        // The way on appears once two toys have been used: it is hidden before the duck (0) and
        // the turtle (1), and seen from the crocodile (2) onwards. The count rises within this
        // check, so nothing else may change it.
        EXPECT_EQ(sees("next"), used++ >= 2);
        tap(toy);
        waitForGone(toy);
        wait(1.3f);
        EXPECT_TRUE(heard(sound)) << toy;
        picture("toy_" + toy);
    }
    tap("towel"); // Any other prop sends the toy home, and the baby lets go of it.
    waitFor("ball1");
    EXPECT_FALSE(bath().baby->isPlaying("2.2.bathe/4.play/ball"));
    tap("next");
    dryAndLeave();
}

class OddBath : public Bath {};
FOR_BABIES(OddBath, girl_1y);

TEST_P(OddBath, TheRinseWashesTheHairFoamOffInClumpsThatSlideShrinkAndDrip) {
    begin(false);
    fillTub();
    tap("shampoo");
    waitUntil([&] { return bath().stateHair == 1; });
    wait(1);
    rubHair();
    wait(1);

    // The length of the transform's x axis is the scale in the world with all parents included,
    // whatever the rotation. A sprite 2 units wide at scale 0.5 measures 1.
    const auto widthOf = [](const SpriteRenderer& picture) {
        return glm::length(picture.node().toWorld().x) * picture.sprite.bounds.size().x;
    };
    const Node& foam = *bath().parentHairDirty;
    // Width of the first hair cover, taken before the water runs, as the measure of what counts as
    // a large piece of foam.
    const float capWidth = widthOf(bath().listShowerHairObj.at(0)->require<SpriteRenderer>());
    const auto& clumps = bath().rinseFoam->clumps;
    ASSERT_GE(clumps.size(), 6u);
    // Where the clumps sit before the rinse; their slide is measured from here, so this has to be
    // read before the valve is tapped.
    std::vector<Vec2> homes;
    for (const auto& clump : clumps) homes.push_back(clump->worldPosition());
    std::vector<float> travelled(clumps.size(), 0), smallest(clumps.size(), 1);
    int drops = 0;

    tap("valve");
    // Steps through the rinse one frame of a sixtieth of a second at a time until the foam is
    // switched off, for at most 360 frames or 6 seconds.
    for (int frame = 0; foam.isActiveInTree(); ++frame) {
        ASSERT_LT(frame, 60 * 6) << "the foam stays on";
        wait(1 / 60.0f);
        // One picture each quarter of a second. Adding 100 keeps the numbers at three digits, so
        // the pictures sort by time: frame 0 gives 100 and frame 30 gives 102.
        if (frame % 15 == 0) picture("rinse_" + std::to_string(100 + frame / 15));
        for (const SpriteRenderer* piece : foam.getAllInChildren<SpriteRenderer>()) {
            const float alpha = piece->color.a;
            // Pieces that are switched off or almost clear cannot be seen, so they are left out of
            // the check below.
            if (!piece->node().isActiveInTree() || !piece->isEnabled() || alpha < 0.02f) continue;
            // Half clear is fine for a bubble, never for a cover over the head.
            ASSERT_FALSE(widthOf(*piece) > capWidth / 2 && alpha < 0.98f)
                << piece->node().name << " is a see-through cap, alpha " << alpha << " at frame " << frame;
        }
        // Keeps the farthest slide and the smallest scale over all frames, since a clump may be
        // gone by the end. Hidden clumps are skipped so that just what can be seen counts.
        for (std::size_t i = 0; i < clumps.size(); ++i) {
            if (!clumps[i]->isActiveInTree()) continue;
            travelled[i] = std::max(travelled[i], glm::distance(clumps[i]->worldPosition(), homes[i]));
            smallest[i] = std::min(smallest[i], clumps[i]->scale.x);
        }
        // Adds one for each visible drip in each frame, so this is no count of separate drips; it
        // just has to end above zero.
        for (const auto& drip : bath().rinseFoam->drips) drops += drip->node().isActiveInTree();
    }
    for (std::size_t i = 0; i < clumps.size(); ++i) {
        EXPECT_GT(travelled[i], 0.4f) << "clump " << i << " did not slide";
        EXPECT_LT(smallest[i], 0.3f) << "clump " << i << " did not shrink";
    }
    EXPECT_GT(drops, 0) << "nothing dripped";
    wait(4);
    tap("valve");
    waitUntil([&] { return !ItemValve::isOn; });
    EXPECT_FALSE(foam.isActiveInTree());
}

TEST_P(OddBath, BubblesPopUnderTheFinger) {
    begin(true);
    fillTub();
    tap("gel");
    wait(8);
    const auto bubbles = the<Shower::ItemGel>().effBubble->positions();
    // Has to stop the test here, because back() on an empty list is undefined.
    ASSERT_FALSE(bubbles.empty());
    tap(pixelOf(bubbles.back()));
    EXPECT_TRUE(heard("Shower_bubble_explose"));
}

TEST_P(OddBath, AMarkedPropGoesBackWhenTheFingerLifts) {
    begin(false);
    // Sets up a mover with a picture of its own, and marks the towel with ItemCheckMove. The
    // picture is expected at sorting order 12 while the towel is held and at 10 after release.
    Node& mover = bath().node().addChild("mover");
    const auto& picture = mover.addChild("picture").add<SpriteRenderer>();
    mover.add<TouchToMoveItemShower>().layerItem = bath().layerItem;
    Node& towel = the<Shower::ItemTowel>().node();
    towel.add<ItemCheckMove>();
    const Vec2 rail = towel.worldPosition();

    press("towel");
    EXPECT_EQ(picture.sortingOrder, 12);
    // Moves the towel away by hand while the finger is down, so that finding it on the rail again
    // proves the release put it back.
    towel.setWorldPosition(Vec2(0));
    release();
    EXPECT_EQ(towel.worldPosition(), rail);
    EXPECT_EQ(picture.sortingOrder, 10);
}

TEST_P(OddBath, CanBeFinishedAfterPropsInAnyOrder) {
    // The valve is listed three times, so it is drawn in three of eight cases and the water is
    // turned on and off often.
    const char* props[] = {"valve", "valve", "valve", "gel", "shampoo", "sponge", "duck", "pig"};
    const float pauses[] = {0, 0.2f, 0.6f, 1.1f, 2.1f, 3.3f, 5};
    for (unsigned seed = 0; seed < 24; ++seed) {
        SCOPED_TRACE(seed);
        // The generator gives the same numbers for the same seed, so a failing seed named by the
        // trace can be run again. Even seeds play the tutorial, odd ones a later visit.
        std::mt19937 random(seed);
        begin(seed % 2 == 0);
        for (int touch = 0; touch < 45; ++touch) {
            const std::string prop = props[random() % std::size(props)];
            if (sees(prop)) tap(prop);
            wait(pauses[random() % std::size(pauses)]);
            // The coin is drawn only while there is something to rub, so the numbers that follow
            // depend on the state of the bath as well as on the seed.
            if (bath().stateHair == 1 && random() % 2) rubHair();
            if (bath().stateBody == 1 && random() % 2) rubBody();
        }

        // From here on, does only what the bath asks for, until it is unlocked, rinsed and offers the way on.
        for (int turn = 0;; ++turn) {
            ASSERT_LT(turn, 14) << "wedged at step " << bath().step;
            wait(5);
            // One action is taken per turn, in this order: finish the rubbing, then see to the
            // water and the rinse, then the gel, then a toy. The loop ends when none of these is
            // due, which means a full tub, closed valve, no foam, no lock and the way on in sight.
            if (bath().stateHair == 1)
                rubHair();
            else if (bath().stateBody == 1)
                rubBody();
            else if (the<ItemValve>().state != ItemValve::Filled || ItemValve::isOn ||
                     bath().parentHairDirty->isActive() || bath().parentBodyDirty->isActive())
                tap("valve");
            else if (bath().step == 1)
                tap("gel");
            else if (!sees("next") || bath().isLock)
                tap(sees("shark") ? "shark" : "turtle");
            else
                break;
        }
        tap("next");
        waitForScene("WearShower");
    }
}

} // namespace
} // namespace nursery
