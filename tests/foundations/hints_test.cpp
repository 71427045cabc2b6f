/*
 * Checks the hands that show a child where to tap or drag, both those of the GameSceneManager and
 * those of a hint animator. The tests look at the x positions of the visible hands, and since the
 * hands move, each check depends on the waits before it. The list must match as a whole, so a
 * second hand left on screen fails too.
 */
#include "scenes/kit/hints.h"

#include <gmock/gmock.h>

#include "foundations/hint/hand_guide.h"
#include "foundations/loading/game_scene_manager.h"
#include "support/stage.h"

namespace nursery {
namespace {

using enum Config::TUT_HANDGUIDE;

class Hints : public Stage {
protected:
    static GameSceneManager& loader() { return GameSceneManager::instance(); }
    /// How far right each hand that shows is.
    static std::vector<float> hands() {
        std::vector<float> places;
        for (const auto* hand : root().getAllInChildren<SkeletonAnimation>())
            if (hand->isActiveAndEnabled()) places.push_back(hand->node().worldPosition().x);
        return places;
    }
    static auto oneAt(float x) { return testing::ElementsAre(testing::FloatNear(x, 0.15f)); }
};

TEST_F(Hints, AHintShownOnceStaysGoneAfterARestart) {
    open();
    loader().TutShow_Touch_HandGuide(MENU_QUEST, root(), {2, 1});
    EXPECT_THAT(hands(), oneAt(2));

    restart();
    loader().TutShow_Touch_HandGuide(MENU_QUEST, root(), {2, 1});
    // Touch and drag hints share the memory of a step, so a tap hint already seen silences the
    // drag hint as well.
    loader().TutShow_Drag_HandGuide(MENU_QUEST, root(), {2, 1}, {0, 0});
    EXPECT_TRUE(hands().empty());
    // The false makes the hint show even though it has been seen.
    loader().TutShow_Touch_HandGuide(MENU_QUEST, root(), {2, 1}, false);
    EXPECT_THAT(hands(), oneAt(2));
}

TEST_F(Hints, TheDraggingHandCyclesUntilATapTakesItOverWhereItIs) {
    open();
    loader().TutShow_Drag_HandGuide(EAT_CAKE, root(), {0, 0}, {4, 0}, 1, 1);
    wait(1);
    EXPECT_THAT(hands(), oneAt(2));
    wait(1);
    EXPECT_TRUE(hands().empty());
    wait(0.7f);
    EXPECT_THAT(hands(), oneAt(0));
    wait(0.8f);
    // The dragging hand is near x = 2 and stays there, ignoring the new place at -3. After
    // TutHide_HandGuide the next hint does appear at its own place.
    loader().TutShow_Touch_HandGuide(EAT_PIZZA, root(), {-3, 0});
    wait(1);
    EXPECT_THAT(hands(), oneAt(2));

    loader().TutHide_HandGuide();
    loader().TutShow_Touch_HandGuide(EAT_BREAD, root(), {-3, 0});
    wait(0.1f);
    EXPECT_THAT(hands(), oneAt(-3));
}

TEST_F(Hints, AHintAnimatorShowsOnlyTheHandOfItsState) {
    open([](Node& root) {
        addHintAnimator(root, "hints", {{"Tap", {{-2, 0}}}, {"Drag", {{1, 0}, {3, 0}}}, {"Hide", {}}});
    });
    wait(0.1f);
    EXPECT_TRUE(hands().empty());
    the<Animator>().play("Tap");
    wait(0.6f);
    shot("hand");
    EXPECT_THAT(hands(), oneAt(-2));
    the<Animator>().setTrigger("Drag");
    // The waits add up: the hand is at 1 after 0.3 s, at 3 after 1.7 s and back at 1 after 2.6 s,
    // so the drag repeats.
    for (const auto& [after, x] : {std::pair(0.3f, 1.0f), {1.4f, 3}, {0.9f, 1}}) {
        wait(after);
        EXPECT_THAT(hands(), oneAt(x));
    }
    the<Animator>().play("Hide");
    wait(0.1f);
    EXPECT_TRUE(hands().empty());
}

} // namespace
} // namespace nursery
