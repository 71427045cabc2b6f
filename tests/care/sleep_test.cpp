/*
 * Plays the bedtime scene from the cold room to the morning's suggestion, as a tutorial, as a
 * later visit and with taps in a wild order. The helpers follow the scene's own order: tuckIn
 * reaches step 0 and pulls up the blanket, choose and chooseBear use the pickers, playWith tries a
 * toy, and sleepAndWake puts out the lamp and waits for step 8. Chance decides on the window, the
 * sheep and the mosquitoes, so the helpers branch on what the scene reports and record it in a set
 * that lasts over several visits of one test.
 */
#include <gmock/gmock.h>

#include <set>

#include "care/sleep/sleep_scene.h"
#include "care/teeth/step_manager.h"
#include "engine/audio/clip.h"
#include "engine/base/dice.h"
#include "engine/storage/settings.h"
#include "engine/text/localisation.h"
#include "foundations/config/config.h"
#include "foundations/hint/hint_hand.h"
#include "foundations/sound/sound_manager.h"
#include "support/walkthrough.h"

namespace nursery {
namespace {

using Config::BABY_TYPE;
using Sleep::SleepScene;

class Bedtime : public Walkthrough {
protected:
    /// What chance has brought on the visits so far.
    std::set<std::string> met;

    SleepScene& scene() { return the<SleepScene>(); }
    int step() { return scene().stepManager->currentStep; }
    void waitForStep(int wanted) {
        waitUntil([&] { return step() == wanted; }, "step " + std::to_string(wanted));
    }
    // Both outcomes are recorded, as "window" or "no window". Three matters of chance with two
    // outcomes give at most six entries, which is what the test over many seeds waits for.
    void note(const std::string& what, bool came) { met.insert((came ? "" : "no ") + what); }

    // Seed and preparation have to be in place before start, which uses them. The stored 1 marks
    // the tutorial as done, so IsTutorial is false on this visit.
    void startLaterVisit(BABY_TYPE baby, int seed) {
        options.engine.seed = seed;
        options.prepare = [] {
            settings::setInt("SleepScene", 1);
            Config::currentSampleWearSleep = "2";
        };
        start("Sleep", baby);
    }

    void tuckIn() {
        wait(2.5f);
        shot("cold");
        // This is read before the tap, because the tap shuts the window and changes the answer.
        note("window", scene().isCuaSo_Open);
        if (scene().isCuaSo_Open) tap("window");
        // With the window open, step 0 comes after it has been shut; a swipe before that step does
        // not count.
        waitForStep(0);
        swipe("blanket", {0, -160});
        wait(0.5f);
    }

    void choose(const std::string& prop, const std::string& cell) {
        tap(prop);
        wait(0.7f);
        shot(prop + " picker");
        tap(cell);
        // The picker closes by itself after a choice, so the vanished close button shows that the
        // choice was taken.
        waitForGone("close");
        wait(1);
    }

    void chooseBear() {
        choose("bears", "2");
        shot("hug");
        note("sheep", scene().isRandomSheep);
        // Without sheep the bear is the end of this part, and there is nothing to count.
        if (!scene().isRandomSheep) return;
        wait(1.2f);
        for (int count = 1; count <= 10; ++count) {
            if (count == 1 || count == 4) shot("sheep " + std::to_string(count));
            tap("sheep");
            wait(0.4f);
            // The counting clips are named by language and number, such as "en/4" for the fourth
            // sheep in English.
            EXPECT_TRUE(heard(localisation::language() + "/" + std::to_string(count)));
        }
        wait(2);
    }

    void playWith(const std::string& toy, const std::string& lullaby) {
        tap(toy);
        wait(4);
        shot(toy);
        EXPECT_TRUE(heard(lullaby));
        // The toy is still playing here, so neither a second tap on it nor one on the lamp may
        // have an effect. The waits add up to 17.5 seconds, after which the next toy or the lamp
        // can be used.
        tap(toy);
        tap("lamp");
        wait(5);
        EXPECT_FALSE(heard("Sleep_TurnOffLight"));
        if (toy == "book") shot("book turned");
        wait(8.5f);
    }

    // Has to start with the lamp still on. With swats the mosquitoes are hit, otherwise they are
    // left to bite; both ways have to arrive at step 8.
    void sleepAndWake(bool swats) {
        tap("lamp");
        wait(1);
        const bool mosquitoes = scene().mosquito->isActive();
        note("mosquitoes", mosquitoes);
        wait(mosquitoes ? 3.5f : 0);
        shot("night");
        if (mosquitoes && swats) {
            // Each of the five taps has to find a mosquito that is still flying, so that the count
            // reaches exactly 5.
            for (int i = 0; i < 5; ++i) tap("mosquito"), wait(0.4f);
            EXPECT_EQ(scene().countMosquito, 5);
            shot("swatted");
        } else if (mosquitoes) {
            wait(6);
            shot("bites");
        }
        waitForStep(8);
        wait(1.3f);
        shot("morning");
        EXPECT_TRUE(heard("Sleep_ClockRing"));
        tap("clock");
        wait(2);
        shot("stretch");
        waitFor("suggestion");
        wait(1);
        shot("suggestion");
        EXPECT_TRUE(Config::isCompleteQuestTemp);
        // A finished evening ends the tutorial, which the second round in Evening depends on.
        EXPECT_FALSE(SleepScene::IsTutorial());
        EXPECT_TRUE(scene().currBabyOrderInfo.suits(Config::currBabyType));
        EXPECT_THAT(nameOf(scene().currBabyOrderInfo.nameScene),
                    testing::Not(testing::AnyOf("BrushTeeth", "MenuMiniGame")));
    }

    void followTutorial() {
        tuckIn();
        choose("blanket", "2");
        chooseBear();
        // A one-year-old gets other toys than the older babies. The same flag is passed to
        // sleepAndWake, so the tutorial sees mosquitoes swatted at one age and biting at the
        // other.
        const bool isLittle = Config::isOneYearOld();
        playWith(isLittle ? "turtle" : "book", isLittle ? "Sleep_turtle" : "Sleep_BookPlay");
        playWith(isLittle ? "music toy" : "music box", isLittle ? "Sleep_music2_rotate" : "Sleep_MusicPlay");
        waitForStep(5);
        // From step 5 on, a sideways swipe rocks the bed instead of moving the blanket, as the
        // rotation shows.
        swipe("blanket", {-200, 0});
        wait(0.4f);
        shot("rocking");
        EXPECT_GT(scene().bed->rotation, 1);
        wait(2.5f);
        shot("yawn");
        sleepAndWake(isLittle);
    }
};

/// The whole evening, from the washstand on.
class Evening : public Bedtime, public testing::WithParamInterface<BABY_TYPE> {
protected:
    void brushTeeth() {
        // Rubs until the washstand's own step counter shows the given number, so the test does not
        // depend on how long the rubbing takes. The cup's part lies between steps 1 and 3.
        const auto rubUntilStep = [&](const std::string& tool, const std::string& spot, int next) {
            rub(tool, spot, [&] { return the<Teeth::StepManager>().currentStep == next; });
        };
        wait(1.5f);
        tap("brush");
        wait(2.3f);
        tap("toothpaste");
        wait(5);
        rubUntilStep("brush", "teeth", 1);
        wait(0.5f);
        drag("cup", "teeth");
        wait(6);
        rubUntilStep("towel", "face", 3);
        waitForScene("WearSleep");
        wait(1.5f);
    }

    void tapThrough(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            tap(name);
            wait(1);
        }
    }

    // Clearing the flag lets the check in sleepAndWake prove that the bedtime scene sets it too.
    void goToBed() {
        tap("next");
        waitForScene("Sleep");
        // The washstand has set it already.
        Config::isCompleteQuestTemp = false;
    }
};
FOR_EVERY_BABY(Evening);

TEST_P(Evening, LeadsFromTheToothbrushToTheSuggestionAsTutorialAndOnALaterVisit) {
    start("BrushTeeth", GetParam());
    brushTeeth();
    tapThrough({"samples", "sample 3"});
    goToBed();
    followTutorial();
    EXPECT_THAT(scene().baby->findAttachment("R_sleeve")->sprite.name(), testing::EndsWith("3"));
    EXPECT_EQ(scene().baby->findAttachment("clothes/bear")->sprite.name(), "bear2");
    EXPECT_EQ(scene().blanketRender->sprite.name(), "blanket2");
    EXPECT_EQ(heard("Sleep_Yawn"), !Config::isOneYearOld());

    restart();
    brushTeeth();
    // Picks a colour, paints three parts with it and confirms. The painted texture is looked for
    // on the baby's material in the bedroom below.
    tapThrough({"design", "choice 7FD0F5", "body1", "right", "left", "tick"});
    goToBed();
    ASSERT_FALSE(SleepScene::IsTutorial());
    tuckIn();
    shot("painted");
    EXPECT_TRUE(scene().baby->materialOf("pyjama/body1")->texture("_MainTexMiddle"));
    choose("blanket", "3");
    chooseBear();
    sleepAndWake(true);
    // The name is fetched before the tap, since the tap leaves the scene that holds it.
    const std::string next = nameOf(scene().currBabyOrderInfo.nameScene);
    tap("suggestion");
    waitForScene(next);
}

TEST_F(Bedtime, LaterVisitsEndWithAndWithoutWindowSheepAndMosquitoes) {
    options.engine.size = {1024, 768};
    // Stops as soon as all six outcomes have been met. Odd seeds take a one-year-old who swats,
    // even ones a three-year-old who does not.
    for (int seed = 1; seed <= 20 && met.size() < 6; ++seed) {
        startLaterVisit(seed % 2 ? BABY_TYPE::boy_1y : BABY_TYPE::girl_3y, seed);
        tuckIn();
        choose("blanket", "3");
        chooseBear();
        sleepAndWake(seed % 2);
    }
    EXPECT_EQ(met.size(), 6u);
}

TEST_F(Bedtime, MosquitoesThatFlyOffLeaveTheAlarmRinging) {
    // Ends on the first visit with mosquitoes and leaves that visit running, because the checks
    // below go on in it.
    for (int seed = 1; seed <= 20 && !met.contains("mosquitoes"); ++seed) {
        startLaterVisit(BABY_TYPE::girl_3y, seed);
        tuckIn();
        choose("blanket", "2");
        tap("lamp");
        wait(1);
        note("mosquitoes", scene().mosquito->isActive());
    }
    ASSERT_TRUE(met.contains("mosquitoes"));
    waitForStep(8);
    // By now each of them has flown the whole way out.
    wait(16);
    // The alarm plays on the shared loop source, so mosquitoes that leave late must not stop it or
    // put another clip in its place.
    const AudioSource& loop = *SoundManager::Ins().sourceSoundLoop;
    EXPECT_TRUE(loop.isPlaying());
    EXPECT_THAT(loop.clip.path, testing::EndsWith("Sleep_ClockRing"));
}

TEST_F(Bedtime, EveryToyHoldsTheOthersOffAndThenFreesThem) {
    startLaterVisit(BABY_TYPE::girl_3y, 1);
    tuckIn();
    choose("blanket", "2");
    playWith("music box", "Sleep_MusicPlay");
    playWith("turtle", "Sleep_turtle");
    playWith("book", "Sleep_BookPlay");
    playWith("music toy", "Sleep_music2_rotate");
    sleepAndWake(true);
}

TEST_F(Bedtime, AnEarlySwipeOrAQuicklyShutWindowSkipsNoStep) {
    start("Sleep", BABY_TYPE::boy_1y);
    // So early step 0 has not been reached, and neither touch may count towards it.
    wait(0.2f);
    swipe("blanket", {0, -160});
    tap("window");
    wait(4);
    EXPECT_EQ(step(), 0);
    EXPECT_FALSE(scene().isSwipeBlanket);
}

TEST_F(Bedtime, TheDreamSheepLeapsOnceAndTheMorningStillComes) {
    startLaterVisit(BABY_TYPE::girl_1y, 1);
    tuckIn();
    choose("blanket", "2");
    tap("lamp");
    tap("dream sheep");
    EXPECT_TRUE(heard("Sleep_Sheep"));
    // The sheep stops being a target at once, so a second tap cannot make it leap again.
    EXPECT_FALSE(sees("dream sheep"));
    waitForStep(8);
}

TEST_F(Bedtime, ALaterVisitAlwaysShowsTheWayOn) {
    const auto shownHints = [&] {
        std::vector<std::string> names;
        for (const auto* hand : scene().hints->getAllInChildren<HintHand>())
            if (hand->isActiveAndEnabled()) names.push_back(hand->node().name);
        return names;
    };
    startLaterVisit(BABY_TYPE::boy_3y, 1);
    tuckIn();
    choose("blanket", "2");
    // ElementsAre asks for exactly one hint. Once a bear is chosen the lamp is the next goal, and
    // changing the blanket afterwards must not lead back to the bears.
    EXPECT_THAT(shownHints(), testing::ElementsAre("hint to bears"));
    chooseBear();
    EXPECT_THAT(shownHints(), testing::ElementsAre("hint lamp"));
    choose("blanket", "3");
    EXPECT_THAT(shownHints(), testing::ElementsAre("hint to lamp"));
}

TEST_F(Bedtime, NoOrderOfTapsKeepsTheBabyFromWaking) {
    // Repeated names are drawn more often: "close" has 3 chances in 20, so an open picker seldom
    // blocks the rest for long.
    const std::vector<std::string> names{"window", "blanket", "blanket", "bears", "bears",     "close",    "close",
                                         "close",  "1",       "2",       "2",     "sheep",     "sheep",    "sheep",
                                         "clock",  "lamp",    "turtle",  "book",  "music box", "music toy"};
    for (int seed = 1; seed <= 12; ++seed) {
        startLaterVisit(seed % 2 ? BABY_TYPE::boy_1y : BABY_TYPE::girl_3y, seed);
        // Seeds 3, 6, 9 and 12 run as tutorials, two for each of the babies.
        if (seed % 3 == 0) settings::setInt("SleepScene", 0);
        tuckIn();
        for (int touch = 0; touch < 6000 && !sees("suggestion"); ++touch) {
            const std::string name = dice::pick(names);
            const bool endsOrPauses = name == "lamp" || name == "turtle" || name == "book" || name.starts_with("music");
            const auto found = targets(name);
            // A name that is not on screen uses up a touch but no time. The lamp and the toys are
            // held back for the first 200 touches, so that the other things get their turn before
            // the night begins.
            if (found.empty() || (endsOrPauses && touch < 200)) continue;
            press(found.front().rect.centre());
            release();
            // Seven waits in ten are very short, so the next touch often lands in the middle of an
            // animation.
            wait(dice::value() < 0.7f ? 0.03f : 0.6f);
        }
        EXPECT_TRUE(sees("suggestion")) << "seed " << seed << " is stuck at step " << step();
    }
}

TEST_F(Bedtime, EveryLanguageCountsToTen) {
    start("Sleep");
    for (const std::string code : {"en", "vi", "hi", "th", "es", "pt", "fr", "de", "ru", "id"})
        for (int count = 1; count <= 10; ++count)
            EXPECT_TRUE(Clip::find(code + "/" + std::to_string(count))) << code << count;
}

} // namespace
} // namespace nursery
