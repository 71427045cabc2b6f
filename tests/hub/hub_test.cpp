/*
 * Plays the hub from the title into the activities and back by tapping named targets, then reads
 * the babies' clips, the sounds, the loaded scenes and the values in Config. Most tests come in
 * through enter(), which can give the menu scene a request list of the test's own, so that the
 * outcome doesn't hang on what is dealt. Bubbles arrive over time, so a test that needs them waits
 * for them first.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundations/config/config.h"
#include "foundations/data/config_baby_order.h"
#include "foundations/hint/hand_guide.h"
#include "foundations/loading/game_scene_manager.h"
#include "hub/baby/baby_manager.h"
#include "hub/hub_walkthrough.h"
#include "hub/menu/menu_scene.h"
#include "services/ads/zandle_advertising.h"

namespace nursery {
namespace {

using enum Config::BABY_TYPE;
using Config::GAME_SCENE;
using testing::HasSubstr;

class Hub : public HubWalkthrough {
protected:
    /// Enters as from the title. `requests` replaces the request list before the hub starts.
    void enter(const std::vector<ConfigBabyOrderInfo>& requests = {}) {
        start("Home");
        ownList.listConfigBabyOrders = requests;
        // The listener hears each load of the menu scene, so the test's own list is put in again
        // after a return from an activity. An empty list leaves the scene's own requests in place.
        scenes::loaded().add(game().engine(), [this](const std::string& scene, LoadSceneMode) {
            if (scene != "Menu" || ownList.listConfigBabyOrders.empty()) return;
            the<MenuScene>().configBabyOrders = &ownList;
        });
        tap("play");
        waitForScene("Menu");
    }

    /// A list as long as the game's, which holds one request over and over.
    static std::vector<ConfigBabyOrderInfo> only(GAME_SCENE scene, std::vector<Config::BABY_TYPE> notFor = {}) {
        // A baby named in notFor is refused by each of the eight entries, which leaves it with
        // nothing to ask for.
        return std::vector<ConfigBabyOrderInfo>(8, {.nameScene = scene, .typeNotSupport = notFor});
    }

    BabyManager& baby(Config::BABY_TYPE type) {
        for (const auto& baby : the<MenuScene>().listBabys)
            if (baby->babyType == type) return *baby;
        throw std::logic_error("no such baby");
    }

    std::string clipOf(Config::BABY_TYPE type) { return baby(type).babyAnimation->current()->name; }

    // The extra 0.6 s lets the last bubble settle before it is tapped or photographed.
    void waitForEveryBubble() {
        waitUntil([&] { return targets("bubble*").size() == 4; }, "four bubbles");
        wait(0.6f);
    }

    // The hint counts as shown while the scene manager holds a hand guide.
    static bool handShows() { return bool(GameSceneManager::instance().handGuide); }

    // The menu scene is pointed at this list, so it has to outlive enter() and stay put while the
    // hub is loaded.
    ConfigBabyOrder ownList;
};

TEST_F(Hub, IsPlayedFromStartUpIntoActivities) {
    start();
    tap("play");
    waitForScene("Menu");
    waitForEveryBubble();
    shot("hub");
    waitUntil(handShows, "the hint");
    wait(0.5f);
    shot("hub_hint");

    for (const auto type : allOf<Config::BABY_TYPE>()) {
        // A touch breaks into the clip of the request, and the request has to come back once the
        // reaction is over. The folder in the clip's name tells whether the reaction fits the
        // baby's age.
        const std::string request = clipOf(type);
        tap(nameOf(type) + " head");
        EXPECT_THAT(clipOf(type), HasSubstr(Config::isOneYearOld(type) ? "1.home/1y/" : "1.home/3y/"));
        waitUntil([&] { return clipOf(type) == request; }, "the request again");
    }
    // Touching the babies is enough to end the tutorial; no bubble has been tapped yet.
    EXPECT_FALSE(Config::IsTutorialClickBaby());

    // The game deals the requests here, so the goal is read from the baby while the hub is still
    // loaded.
    const std::string wanted = nameOf(baby(girl_1y).currBabyOrderInfo->nameScene);
    tap("bubble girl_1y");
    waitForScene(wanted);
    EXPECT_EQ(Config::currBabyType, girl_1y);
    EXPECT_TRUE(logged("char_girl_1y"));

    tap("back");
    tap("menu");
    waitFor("close");
    wait(0.5f);
    shot("menu");
    tap("Eat_HandWashing");
    wait(1.5f);
    shot("baby_choice");
    // Leaves an old count behind, which the start of the activity from the menu has to set back to
    // 0.
    Config::currEatCountFoodFinished = 2;
    tap("girl_3y");
    waitForScene("Eat_HandWashing");
    EXPECT_EQ(Config::currBabyType, girl_3y);
    EXPECT_EQ(Config::currEatCountFoodFinished, 0);
    EXPECT_TRUE(logged("char_girl_3y"));

    tap("back");
    waitForScene("Menu");
    tap("back");
    waitForScene("Home");
}

TEST_F(Hub, AnswersEachTouchWithItsOwnReactionAndVoice) {
    enter(only(GAME_SCENE::PlayOutSide));
    wait(1);
    const std::string greeting = clipOf(girl_1y);
    tap("girl_1y foot");
    EXPECT_EQ(clipOf(girl_1y), greeting) << "nothing interrupts the greeting";
    waitForEveryBubble();

    // Pairs the part in the target's name with the word in the clip and the sound: the foot is
    // called "leg" there.
    const std::pair<std::string, std::string> parts[] = {
        {"head", "head"}, {"belly", "belly"}, {"hand", "hand"}, {"foot", "leg"}};
    for (const auto& [type, table] : {std::pair{boy_1y, "Menu"}, {boy_3y, "Menu 1"}}) {
        for (const auto& [part, name] : parts) {
            baby(type).SetIdle();
            wait(0.3f);
            // Sounds of earlier passes would otherwise satisfy the check below.
            forgetSounds();
            tap(nameOf(type) + " " + part);
            const std::string reaction = clipOf(type);
            EXPECT_THAT(reaction, HasSubstr(name));
            // The last character of the clip's name is also the number of the voice. A head
            // reaction that ends in 2 needs "Menu/Menu_head2" from boy_1y and "Menu 1/Menu_head2"
            // from boy_3y.
            EXPECT_TRUE(heard(fmt::format("{}/Menu_{}{}", table, name, reaction.back()))) << reaction;
            tap(nameOf(type) + " head");
            EXPECT_EQ(clipOf(type), reaction) << "nor a reaction";
        }
    }

    baby(boy_1y).SetIdle();
    tap("menu");
    wait(1);
    const std::string idle = clipOf(boy_1y);
    for (const char* part : {" foot", " head"}) tap(nameOf(boy_1y) + part);
    EXPECT_EQ(clipOf(boy_1y), idle) << "nor anything under the menu";
}

TEST_F(Hub, DealsDifferentRequestsThatSuit) {
    // Dealing depends on the seed, so the hub is started afresh with eight of them. The seed has
    // to be set before start().
    for (options.engine.seed = 1; options.engine.seed <= 8; ++options.engine.seed) {
        start("Menu");
        waitForEveryBubble();
        std::set<GAME_SCENE> dealt;
        for (const auto type : allOf<Config::BABY_TYPE>()) {
            EXPECT_TRUE(baby(type).currBabyOrderInfo->suits(type));
            dealt.insert(baby(type).currBabyOrderInfo->nameScene);
        }
        // The set drops repeats, so four entries mean that no two babies ask for the same
        // activity.
        EXPECT_EQ(dealt.size(), 4u);
        EXPECT_FALSE(dealt.contains(GAME_SCENE::MenuMiniGame));
    }
}

TEST_F(Hub, LetsABabyIdleWhenNoRequestIsLeftForIt) {
    // Both three-year-olds are ruled out by the whole list, so just the other two get a bubble.
    enter(only(GAME_SCENE::Diaper, {boy_3y, girl_3y}));
    wait(12);
    EXPECT_EQ(targets("bubble*").size(), 2u);
    EXPECT_THAT(clipOf(boy_3y), HasSubstr("idle/DUNG"));
}

TEST_F(Hub, ShowsHowTheLastRequestEnded) {
    enter(only(GAME_SCENE::Shower));
    EXPECT_FALSE(heard("PlayInSide_sad2"));
    tap("bubble boy_1y");
    waitForScene("Shower");
    tap("back");
    waitForScene("Menu");
    // Short enough to catch the disappointed clip while it still plays.
    wait(0.05f);
    EXPECT_EQ(clipOf(boy_1y), "yeu_cau/1y/1.thayta");
    EXPECT_TRUE(heard("PlayInSide_sad2"));

    tap("bubble boy_1y");
    waitForScene("Shower");
    // Stands in for a finished activity. Without it, going back counts as giving up, as in the
    // first half of the test.
    Config::isCompleteQuestTemp = true;
    tap("back");
    waitForScene("Menu");
    // A contented baby pauses for about a minute: after 59 s it still has no bubble, and within
    // the next 4 s it must have one.
    wait(59);
    EXPECT_THAT(clipOf(boy_1y), HasSubstr("idle/NGOI"));
    EXPECT_EQ(targets("bubble*").size(), 3u);
    EXPECT_FALSE(handShows());
    waitFor("bubble boy_1y", 4);

    // The title sends every baby in asking at once.
    tap("back");
    waitForScene("Home");
    tap("play");
    waitForScene("Menu");
    waitUntil([&] { return targets("bubble*").size() == 4; }, "every bubble after the title", 12);
}

TEST_F(Hub, OffersAnActivityOnlyToTheBabiesItSuits) {
    enter();
    tap("menu");
    tap("Diaper");
    wait(1);
    EXPECT_FALSE(sees("close")) << "it comes after two seconds";
    waitFor("close");
    wait(0.5f);
    shot("baby_choice_diaper");
    EXPECT_THAT((std::vector{sees("boy_1y"), sees("girl_1y"), sees("boy_3y"), sees("girl_3y")}),
                testing::ElementsAre(true, true, false, false));
    tap("close");
    tap("Wear");
    waitFor("boy_3y");
    tap("close");
    waitFor("Wear");
    // Twelve seconds without a touch, and still no hint may show while the menu is open.
    wait(12);
    EXPECT_FALSE(handShows());
    tap("close");
    waitFor("menu");
    EXPECT_EQ(scenes::activeName(), "Menu");
}

TEST_F(Hub, BabyChoiceTakesTheMenusCloseButtonAwayWhileItCoversTheMenu) {
    enter();
    tap("menu");
    // The baby choice has a "close" of its own, so the menu's button is taken by its place under
    // "activities" and watched as a node.
    const Node& menuClose = *scenes::activeRoot().find("activities")->find("close");
    // Looks every 0.1 s instead of once at the end, because the menu brings its button in after a
    // delay and could do so in the middle of the stretch.
    const auto staysAway = [&](float seconds) {
        waitFor("boy_1y");
        for (float time = 0; time < seconds; time += 0.1f) {
            wait(0.1f);
            ASSERT_FALSE(menuClose.isActiveInTree()) << time << " s after the choice opened";
        }
    };
    // Chosen before the menu's own close button has come, and after.
    tap("Diaper");
    staysAway(3);
    shot("baby_choice_over_the_menu");
    tap("close");
    waitUntil([&] { return menuClose.isActiveInTree(); }, "the menu's close button");
    tap("Wear");
    staysAway(3);
    tap("close");
    waitFor("Wear");
    waitUntil([&] { return menuClose.isActiveInTree(); }, "the menu's close button");
    tap("close");
    waitFor("menu");
}

TEST_F(Hub, HeedsOnlyTheFirstOfTwoHastyTaps) {
    // The second tap comes while the first's click plays, while the hub leaves, and while the overlay fades in.
    for (const float gap : {0.1f, 0.25f, 0.4f, 0.6f}) {
        for (const auto& [first, goal] : {std::pair{"back", "Home"}, {"bubble girl_1y", "Wear"}}) {
            enter(only(GAME_SCENE::Wear));
            waitForEveryBubble();
            // Listening starts after enter(), so "Home" and "Menu" from the way in aren't
            // recorded. Exactly one entry then means exactly one change of scene.
            std::vector<std::string> loaded;
            scenes::loaded().add(the<GameSceneManager>(),
                                 [&](const std::string& scene, LoadSceneMode) { loaded.push_back(scene); });
            // Worked out before the first tap, since the bubble may be gone with the hub by the
            // time of the second.
            const Vec2 otherBubble = pixelOf(baby(boy_1y).questGroup->worldPosition());
            tap(first);
            wait(gap);
            tap(otherBubble);
            wait(3);
            EXPECT_THAT(loaded, testing::ElementsAre(goal)) << first << ", " << gap;
            EXPECT_NE(Config::currentBabyId, int(boy_1y)) << first << ", " << gap;
        }
    }
}

TEST_F(Hub, PicksNoBabyOnADoubleTapOfAnActivity) {
    enter();
    tap("menu");
    wait(2);
    // A place and not a name, because the second tap must land on the same spot even when the baby
    // choice already covers the button.
    const Vec2 bath = pixelOf(scenes::activeRoot().find("activities")->find("Shower")->worldPosition());
    tap(bath);
    wait(0.35f);
    tap(bath);
    wait(2);
    EXPECT_TRUE(sees("girl_3y"));
}

TEST_F(Hub, SpawnsTheCurrentBabyReadyToAsk) {
    // The second argument makes girl_3y the current baby, whose type SpawnBaby gives to the new
    // one.
    start("Menu", girl_3y);
    BabyManager& spawned = the<MenuScene>().SpawnBaby(scenes::activeRoot());
    spawned.InitQuest(ConfigBabyOrder::load().listConfigBabyOrders.front());
    wait(1);
    EXPECT_EQ(spawned.babyType, girl_3y);
    EXPECT_TRUE(spawned.questGroup->isActive());

    spawned.HideQuest();
    wait(1);
    EXPECT_FALSE(spawned.questGroup->isActive());
}

TEST_F(Hub, LeadsIntoEveryActivityAndBack) {
    enter();
    for (const ConfigBabyOrderInfo& request : ConfigBabyOrder::load().listConfigBabyOrders) {
        // This entry opens a chooser and has no activity of that name to wait for.
        if (request.nameScene == GAME_SCENE::MenuMiniGame) continue;
        for (const std::string& button : {std::string("menu"), nameOf(request.nameScene), nameOf(girl_1y)}) tap(button);
        waitForScene(nameOf(request.nameScene));
        tap("back");
        waitForScene("Menu");
    }
    EXPECT_TRUE(heard("DataSoundCommom_open_popup"));
}

TEST_F(Hub, StartsEachMiniGameFromTheChooser) {
    enter();
    for (const char* game : {"MiniGame1", "MiniGame2", "MiniGame3", "MiniGame4"}) {
        tap("menu");
        tap("MenuMiniGame");
        wait(12);
        shot("chooser");
        EXPECT_FALSE(handShows());
        tap(game);
        waitForScene(game);
        EXPECT_EQ(Config::loadingGame_NextScene, game);
        // The back button locks itself just before time stops, and has to work again afterwards.
        for (const char* button : {"back", "no", "back", "yes"}) tap(button);
        waitForScene("Menu");
    }
}

TEST_F(Hub, AnswersOnlyItsOwnRequestsToTheFacade) {
    auto requests = only(GAME_SCENE::MenuMiniGame);
    // Seven entries ask for the chooser and the last for Wear. The button at the node
    // "MenuMiniGame" then leads to a choice of baby and on to Wear.
    requests.back().nameScene = GAME_SCENE::Wear;
    enter(requests);
    tap("bubble boy_1y");
    waitFor("MiniGame1");
    tap("close");
    tap("menu");
    wait(2);
    tap(pixelOf(scenes::activeRoot().find("activities")->find("MenuMiniGame")->worldPosition()));
    waitFor("girl_3y");

    // An advertisement reported under a foreign name, while the choice is open, must not start the
    // activity: the next scene stays "Menu" until a baby is picked.
    ZandleAdvertising::ShowInterstitialAd("someone_else");
    EXPECT_EQ(Config::loadingGame_NextScene, "Menu");
    tap("girl_3y");
    waitForScene("Wear");
    EXPECT_EQ(Config::currBabyType, girl_3y);
}

} // namespace
} // namespace nursery
