/*
 * Brushes the teeth of each baby by touch, from the paste through brushing and rinsing to wiping
 * the face, and follows the scene's step from 0 to 3. The helpers must run in that order, as each
 * starts from the step the one before has reached. The tutorial flag passed to them says whether
 * hints have to show, so the same path serves a first and a later visit. Further tests try tools
 * out of turn and the first press on the brush.
 */
#include "care/teeth/brush_teeth_scene.h"
#include "engine/storage/settings.h"
#include "foundations/config/config.h"
#include "support/walkthrough.h"

namespace nursery {
namespace {

class BrushTeeth : public BabyWalkthrough {
protected:
    bool handShows(const std::string& hint) { return scene().animHand->node().find("hint " + hint)->isActiveInTree(); }
    Teeth::BrushTeethScene& scene() { return the<Teeth::BrushTeethScene>(); }
    int step() { return scene().stepManager->currentStep; }
    Vec2 placeOf(const std::string& target) { return waitFor(target).rect.centre(); }

    // The two click hints belong to the tutorial, but the hint to brush is awaited on any visit,
    // which also makes sure that the brush is ready for what follows.
    void squeezePaste(bool isTutorial) {
        wait(1.5f);
        EXPECT_EQ(handShows("HandToothpasteClickFirst"), isTutorial);
        shot("1_dirty");
        tap("brush");
        wait(2.3f);
        EXPECT_EQ(handShows("HandToothpasteClick"), isTutorial);
        shot("2_tube_open");
        tap("toothpaste");
        wait(1.4f);
        shot("3_paste");
        waitUntil([&] { return handShows("HandToothpasteMove"); }, "the hint to brush");
        shot("4_ready");
    }

    // Starts at step 1 with foam in the mouth and ends at step 2, when the towel's turn has come.
    void rinse(bool isTutorial) {
        wait(0.5f);
        EXPECT_EQ(handShows("CupMove"), isTutorial);
        shot("6_foam");
        drag("cup", "teeth");
        EXPECT_TRUE(heard("BrushTeeth_Mounth"));
        shot("7_sip");
        wait(1.1f);
        shot("8_swish");
        wait(1.4f);
        shot("9_spit");
        waitUntil([&] { return step() == 2; }, "the end of the rinse");
        wait(1);
        EXPECT_EQ(handShows("HandFace"), isTutorial);
        shot("a_gleam");
    }

    void rubUntilStep(const std::string& tool, const std::string& spot, int next, const std::string& picture) {
        int frames = 0;
        rub(tool, spot, [&] {
            // Counts the calls of this condition to take one picture in the midst of rubbing. If
            // the step is reached before the eighth call, there is no picture.
            if (++frames == 8) shot(picture);
            return step() == next;
        });
    }

    void visit(bool isTutorial) {
        squeezePaste(isTutorial);
        rubUntilStep("brush", "teeth", 1, "5_brushing");
        rinse(isTutorial);
        // The quest must still be open after the rinse; it is complete once the face is wiped and
        // step 3 is reached.
        EXPECT_FALSE(Config::isCompleteQuestTemp);
        rubUntilStep("towel", "face", 3, "b_wiping");
        wait(0.6f);
        shot("c_clean");
        EXPECT_TRUE(Config::isCompleteQuestTemp);
        EXPECT_TRUE(heard("BrushTeeth_complete"));
        waitForScene("WearSleep");
    }
};
FOR_EVERY_BABY(BrushTeeth);

TEST_P(BrushTeeth, LeadsToThePyjamasAsTutorialAndOnALaterVisit) {
    start("BrushTeeth");
    visit(true);
    EXPECT_EQ(settings::getInt("BrushTeethTutorial"), 1);
    // The setting written by the first visit is kept over the restart, so the second visit has to
    // pass without the tutorial hints.
    restart();
    visit(false);
}

TEST_P(BrushTeeth, ToolsWaitForTheirTurnAndADroppedBrushStaysInHand) {
    start("BrushTeeth");
    wait(1.5f);
    const Vec2 cup = placeOf("cup"), towel = placeOf("towel");
    // At this point the brush has not been taken yet, so rubbing with the other tools must neither
    // move cup and towel for good nor make the towel's sound.
    for (const std::string tool : {"toothpaste", "cup", "towel"}) rub(tool, "teeth", 0.5f);
    EXPECT_EQ(placeOf("cup"), cup);
    EXPECT_EQ(placeOf("towel"), towel);
    EXPECT_FALSE(heard("BrushTeeth_face"));

    squeezePaste(true);
    drag("brush", "teeth", 5);
    EXPECT_EQ(step(), 0) << "resting on the teeth is no brushing";
    EXPECT_LT(glm::distance(placeOf("brush"), placeOf("teeth")), 100);

    // Leaving early is possible, but completes neither the quest nor the tutorial.
    tap("next");
    waitForScene("WearSleep");
    EXPECT_FALSE(Config::isCompleteQuestTemp);
    EXPECT_EQ(settings::getInt("BrushTeethTutorial"), 0);
}

TEST_P(BrushTeeth, TakesTheBrushByTheFirstPressOnceItHasSettledInTheHand) {
    start("BrushTeeth");
    wait(1.5f);
    tap("brush");
    wait(2.3f);
    tap("toothpaste");
    // The brush rises into the hand, and a child reaches for it as soon as it stands still.
    const auto place = [&] { return waitFor("brush").rect.min; };
    const Vec2 laidOut = place();
    waitUntil([&] { return place() != laidOut; }, "the brush to rise");
    // Looks every 0.05 seconds until two places in a row are equal, which means the brush stands
    // still. Starting from zero makes the first comparison differ.
    for (Vec2 last{0}; place() != last; wait(0.05f)) last = place();
    shot("4_settled");
    int frames = 0;
    // Stops after 600 calls as well, so a press that fails to take the brush ends in the check
    // below instead of rubbing on.
    rub("brush", "teeth", [&] { return step() == 1 || ++frames > 600; });
    EXPECT_EQ(step(), 1) << "the first press took the brush";
}

} // namespace
} // namespace nursery
