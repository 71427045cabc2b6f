/*
 * Plays the four mini games from start to end and checks their scores, clocks, sounds and endings.
 * One parameterised suite holds what is common to the games, and the plain tests after it cover
 * the rules of a single one. Rules are stored through options.prepare, which has to be set before
 * start opens the scene. Loops over options.engine.seed repeat a game with different random runs.
 * Actions go through the finger, while expectations are read straight from the scene's components.
 */
#include <fstream>
#include <set>
#include <sstream>

#include "engine/online/analytics.h"
#include "engine/scene/time.h"
#include "foundations/config/config.h"
#include "foundations/utils/object_pool.h"
#include "mini_game_players.h"
#include "play/mini_games/candy/candy_bullet.h"
#include "play/mini_games/candy/mini_game_scene2.h"
#include "play/mini_games/conveyor/mini_game_scene3.h"
#include "play/mini_games/shadows/mini_game_scene4.h"
#include "play/mini_games/stations/item_mini_game1.h"
#include "services/ads/zandle_advertising.h"

namespace nursery {
namespace {

using namespace std::literals;

// Both values are filed under the enumerator whose name is built from the number, so game 3 is
// stored under "game_3".
void storeRules(int game, int target, int limit) {
    Config::SetMinigame_Score(parseEnum<Config::MINIGAME_TYPE>("game_" + std::to_string(game)), target);
    Config::SetMinigame_Time(parseEnum<Config::MINIGAME_TYPE>("game_" + std::to_string(game)), limit);
}

/// What holds for each of the four games.
class EveryMiniGame : public MiniGamePlayers, public testing::WithParamInterface<int> {
protected:
    const int number = GetParam();
    const std::string scene = "MiniGame" + std::to_string(number);

    void openFromHub() {
        start("Menu");
        for (const std::string& button : {"menu"s, "MenuMiniGame"s, scene}) tap(button);
        waitForScene(scene);
        waitFor("back");
    }

    // The scene has the same name before and after, so the name can't show that the restart has
    // happened. The old game's reference turning null does.
    void replay() {
        const Ref<MiniGameBase> before = running();
        tap("replay");
        waitUntil([&] { return !before; }, "the game to start again");
        EXPECT_EQ(scenes::activeName(), scene);
        waitFor("back");
        EXPECT_TRUE(running().isPlaying());
    }

    // Plays nothing and waits for the replay button. Earlier sounds are forgotten first, so that
    // the losing sound must come from this round.
    void runOutOfTime() {
        forgetSounds();
        waitFor("replay", 100);
        EXPECT_EQ(running()._state, GameState::GameOver);
        EXPECT_TRUE(heard(scene + "_Lose"));
    }

    void picture(const std::string& step) { shot(scene + "_" + step); }
};

// The end of the range is left out, so the games are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Games, EveryMiniGame, testing::Range(1, 5), testing::PrintToStringParamName());

// Goes through a win, a restart, a loss and another restart in one sitting. The last round is lost
// in games 1 and 3 and won in 2 and 4, so the way back to the menu is tried from both endings.
TEST_P(EveryMiniGame, IsWonReplayedLostAndLeft) {
    openFromHub();
    wait(9);
    picture("1_start");
    // Stops at 7 points to have a picture of a game in progress; the second call below plays on
    // from there. Game 4 gets its picture of that name in a test of its own further down.
    playFlawlessly(number, 7);
    if (number != 4) picture("2_play");
    playFlawlessly(number);
    EXPECT_EQ(running()._state, GameState::Win);
    EXPECT_TRUE(heard(scene + "_Win"));
    wait(1.8f);
    picture("3_win");

    replay();
    runOutOfTime();
    EXPECT_EQ(running().currentScore, 0);
    wait(0.8f);
    picture("4_time_up");

    replay();
    if (number % 2)
        runOutOfTime();
    else
        playFlawlessly(number);
    waitFor("replay");
    tap("back");
    waitForScene("Menu");

    std::stringstream events;
    // Copies the whole analytics file into memory, so that each event can be looked for by name.
    events << std::ifstream(Analytics::current().file()).rdbuf();
    for (const char* event : {"_win", "_lose", "_replay"})
        EXPECT_NE(events.str().find("mini_game_" + std::to_string(number) + event), std::string::npos) << event;
}

TEST_P(EveryMiniGame, StandsStillUnderTheQuitQuestion) {
    openFromHub();
    wait(2);
    tap("back");
    waitFor("no");
    const float timeLeft = running().timer;
    const double stoppedAt = gameTime::now();
    forgetSounds();
    // The move is one that would score if the game were running. Under the question it must cause
    // none of the sounds below, and the clock must not move either.
    if (const auto move = goodMove(number)) make(*move);
    wait(5);
    picture("5_quit");
    EXPECT_EQ(running().timer, timeLeft);
    EXPECT_EQ(gameTime::now(), stoppedAt);
    for (const char* sound : {"_True", "_true", "_Click", "_choose"}) EXPECT_FALSE(heard(scene + sound));

    tap("no");
    wait(3);
    // Answering "no" has to set the same clock going again.
    EXPECT_LT(running().timer, timeLeft);

    tap("back");
    tap("yes");
    waitForScene("Menu");
    // The question stopped game time, and leaving by "yes" must not carry that into the menu: one
    // second of waiting has to be about one second of game time again.
    const double arrivedAt = gameTime::now();
    wait(1);
    EXPECT_NEAR(gameTime::now() - arrivedAt, 1, 0.02);
}

TEST_P(EveryMiniGame, IsWonByASlowPlayer) {
    for (options.engine.seed = 1; options.engine.seed <= 6; ++options.engine.seed) {
        start(scene);
        wait(3);
        playSlowly(number);
        EXPECT_EQ(running()._state, GameState::Win) << "seed " << options.engine.seed;
    }
}

TEST_P(EveryMiniGame, CanBeWonWithTheRemoteDefaults) {
    // Indexed by game number less one: game 3 needs 25 points within 35 seconds.
    const int target = std::array{20, 30, 25, 9}[number - 1], limit = std::array{60, 35, 35, 15}[number - 1];
    options.prepare = [&] { storeRules(number, target, limit); };
    for (options.engine.seed = 1; options.engine.seed <= 6; ++options.engine.seed) {
        start(scene);
        // As long as the loader's overlay would take to clear.
        wait(1);
        EXPECT_LT(running().timer, limit);
        playFlawlessly(number);
        EXPECT_EQ(running()._state, GameState::Win) << "seed " << options.engine.seed;
        // For game 4 this asks nothing of the score, and the Win state above is the whole check.
        EXPECT_GE(running().currentScore, number == 4 ? 0 : target);
    }
}

TEST_P(EveryMiniGame, TakesAStoredTargetAndLimit) {
    // The display drops fractions and the game ends when it reaches zero. With 61 seconds stored,
    // 60.5 are left after half a second, shown as "01:00". After 59.7 seconds 1.3 are left and
    // play goes on; after 60.3 only 0.7 are left, which shows as "00:00" and is a loss.
    options.prepare = [&] { storeRules(number, 2, 61); };
    start(scene);
    wait(0.5f);
    const UIControlBase& display = *running().UiControl;
    EXPECT_EQ(display.txtTime->text, "01:00");
    wait(59.2f);
    EXPECT_TRUE(running().isPlaying());
    wait(0.6f);
    EXPECT_EQ(running()._state, GameState::GameOver);
    EXPECT_EQ(display.txtTime->text, "00:00");
    if (number == 4) return;

    // The stored target must hold after a restart too: two points win, and the score text shows
    // both numbers.
    replay();
    playFlawlessly(number);
    EXPECT_EQ(running()._state, GameState::Win);
    EXPECT_EQ(running().UiControl->txtScore->text, "2/2");
}

TEST_P(EveryMiniGame, KeepsItsOwnRulesOverStoredOnesThatCannotBePlayed) {
    start(scene);
    const int ownTarget = running().scoreToWin;
    const float ownLimit = running().durationGame;
    // Each pair is bad in both halves, with values too low, too low again and too high. They lie
    // close to values that other tests store: 9 seconds against 10, and 101 points against 99.
    // Target and limit must both fall back to what the game had on the first start.
    for (const auto& [target, limit] : {std::pair{0, -1}, {-7, 9}, {101, 601}}) {
        options.prepare = [&] { storeRules(number, target, limit); };
        start(scene);
        wait(0.5f);
        EXPECT_EQ(running().scoreToWin, ownTarget) << target;
        EXPECT_EQ(running().durationGame, ownLimit) << limit;
        EXPECT_TRUE(running().isPlaying());
    }
}

using MiniGames = MiniGamePlayers;

// The limit of 10 seconds makes each round lose itself soon. Restarting after the first loss
// brings the one ad, and leaving after the second must not add another.
TEST_F(MiniGames, OnlyARestartAfterALossAsksForAnAd) {
    options.prepare = [] { storeRules(4, 9, 10); };
    int asked = 0;
    Object listener;
    ZandleAdvertising::InterstitialAdCompleted.add(listener, [&] { ++asked; });
    start("MiniGame4");
    waitFor("replay", 15);
    const Ref<MiniGameBase> lost = running();
    tap("replay");
    waitUntil([&] { return !lost; }, "the game to start again");
    EXPECT_EQ(asked, 1);
    waitFor("replay", 15);
    tap("back");
    waitForScene("Menu");
    EXPECT_EQ(asked, 1);
}

// Two babies with the same wish are needed to find the station taken. The first is accepted, the
// second is sent back to its slot while the station is busy, and the same drag scores once the
// station is idle.
TEST_F(MiniGames, AStationShowsItsBabyAndTakesNoOtherMeanwhile) {
    using namespace MiniGame1;
    start("MiniGame1");
    wait(12);
    const auto babies = allOnStage<BabyQuest>();
    ASSERT_EQ(babies.size(), 5u);
    const auto wishOf = [](const BabyQuest* baby) { return baby->imgIconQuest->sprite.name(); };
    const auto placeOf = [](const BabyQuest* baby) { return pixelOf(baby->node().worldPosition()); };
    // The first four want four different things, so the fifth shares its wish with one of them.
    BabyQuest *fifth = babies[4], *twin = nullptr;
    std::set<std::string> wishes;
    for (BabyQuest* baby : std::span(babies).first(4)) {
        wishes.insert(wishOf(baby));
        if (wishOf(baby) == wishOf(fifth)) twin = baby;
    }
    ASSERT_EQ(wishes.size(), 4u);

    // The twin's skin is noted before the drag, to be compared with the one the station shows
    // afterwards.
    const std::string wish = wishOf(fifth), skin = twin->anim->skinName();
    const Vec2 slot = placeOf(fifth);
    // Any station but the wished one will do: "bath", unless that is the wish, and then "bed".
    drag(slot, wish == "bath" ? "bed" : "bath");
    EXPECT_TRUE(heard("MiniGame1_False"));
    drag(placeOf(twin), wish);
    const auto& station = scenes::activeRoot().find(wish)->require<ItemMiniGame1>();
    EXPECT_EQ(station.anim->skinName(), skin);
    EXPECT_TRUE(station.anim->isPlaying(station.active));
    EXPECT_EQ(station.anim->findAttachment("station_back")->sprite.path, "MiniGame1/" + wish + "/back");

    drag(slot, wish);
    // Still the twin's point alone, with the fifth baby back where it was.
    EXPECT_EQ(running().currentScore, 1);
    EXPECT_EQ(placeOf(fifth), slot);
    wait(4);
    EXPECT_TRUE(station.anim->isPlaying(station.idle));
    drag(slot, wish);
    EXPECT_EQ(running().currentScore, 2);

    wait(6);
    playFlawlessly(1, 6);
    wait(0.8f);
    shot("MiniGame1_busy");
}

TEST_F(MiniGames, CandiesLandOnScreenComeFasterAndAreClearedOnQuitting) {
    options.prepare = [] { storeRules(2, 99, 200); };
    start("MiniGame2");
    // Looks after each single step, since a candy that crosses the right edge for a few frames
    // would slip through a longer wait.
    for (int frame = 0; frame < 40 * 60; ++frame) {
        game().step();
        for (const auto* candy : allOnStage<CandyBullet>()) ASSERT_LT(candy->node().worldPosition().x, 6.3f);
    }
    EXPECT_TRUE(heard("MiniGame2_out"));

    auto& candyGame = the<MiniGame2::MiniGameScene2>();
    const float firstRate = candyGame.fireRate, lowest = candyGame.basket->position.y;
    // The gains are totals against the first rate, not steps: at 8 points the rate is 0.2 lower
    // than at the start, and at 12 points 0.35 lower. A lower rate means that candies come faster.
    for (const auto& [score, gain] : {std::pair{4, 0.0f}, {5, 0.1f}, {8, 0.2f}, {12, 0.35f}, {16, 0.5f}}) {
        playFlawlessly(2, score);
        EXPECT_NEAR(firstRate - candyGame.fireRate, gain, 0.001f);
    }
    // The basket follows the finger upwards only as far as 0.4, and downwards no further than the
    // height it started at.
    hold(pixelOf({0, 3}), 1);
    EXPECT_FLOAT_EQ(candyGame.basket->position.y, 0.4f);
    hold(pixelOf({0, -3.6f}), 1);
    EXPECT_FLOAT_EQ(candyGame.basket->position.y, lowest);

    tap("back");
    waitFor("yes");
    EXPECT_GT(ObjectPool::CountSpawned(candyGame.candyBullet), 0);
    // The last hold was at x = 0, so the basket has not run after the finger to the back button or
    // moved under the question.
    EXPECT_NEAR(candyGame.basket->position.x, 0, 0.01f);
    tap("yes");
    // Waits for the game to stop and not for the menu, because candyGame belongs to the scene that
    // is being left.
    waitUntil([&] { return !candyGame.isPlaying(); });
    EXPECT_EQ(ObjectPool::CountSpawned(candyGame.candyBullet), 0);
}

TEST_F(MiniGames, CandiesAreCaughtByFollowingThemAndNotByWaitingWhereTheyFell) {
    for (options.engine.seed = 1; options.engine.seed <= 4; ++options.engine.seed) {
        start("MiniGame2");
        wait(1);
        // One press on the ground parks the basket, somewhere else for each seed.
        hold(pixelOf({-1.5f + float(options.engine.seed), -3.6f}), 0.5f);
        // Seeds 1 to 4 park the basket at x from -0.5 to 2.5 in steps of one. The place is
        // compared again after the loss, to show that the few points came without any movement.
        const Vec2 parked = the<MiniGame2::MiniGameScene2>().basket->position;
        if (options.engine.seed == 1) {
            wait(20);
            shot("MiniGame2_parked");
        }
        waitFor("replay", 100);
        EXPECT_EQ(running()._state, GameState::GameOver) << "seed " << options.engine.seed;
        EXPECT_LE(running().currentScore, 3) << "seed " << options.engine.seed;
        EXPECT_EQ(the<MiniGame2::MiniGameScene2>().basket->position, parked);

        start("MiniGame2");
        wait(1);
        followTheCandies();
        EXPECT_EQ(running()._state, GameState::Win) << "seed " << options.engine.seed;
        // Following the candies must win with more than half of the time to spare, not just in the
        // last seconds.
        EXPECT_GT(running().timer, running().durationGame / 2) << "seed " << options.engine.seed;
    }
}

TEST_F(MiniGames, ToysStayInTheirBasketsAndPassedOnesReturnToThePool) {
    using namespace MiniGame3;
    // With 99 points to reach, scoring 40 does not end the game, and the 120 seconds waited later
    // run past the limit of 60. The baskets are therefore checked after the end of play as well.
    options.prepare = [] { storeRules(3, 99, 60); };
    start("MiniGame3");
    wait(3);

    // Dropped on nothing, a toy rides on; dropped into a wrong basket, it stays there without a point.
    const Ref<Node> toy = the<MiniGameScene3>().parentItem->children().front();
    const Vec2 onBelt = toy->position;
    drag(pixelOf(toy->worldPosition()), pixelOf({0, 3}));
    // The position is relative to the belt's node, so it stays the same while the toy is carried
    // along; the world position would not.
    EXPECT_LT(glm::distance(toy->position, onBelt), 0.001f);
    const auto baskets = allOnStage<Basket>();
    // The first basket, unless it is the toy's own, and then the second.
    const Basket& wrong = *baskets[baskets[0]->icon.name() == toy->name ? 1 : 0];
    drag(pixelOf(toy->worldPosition()), wrong.node().name);
    EXPECT_TRUE(heard("MiniGame3_false"));
    wait(1);
    const auto right =
        std::find_if(baskets.begin(), baskets.end(), [&](auto* b) { return b->icon.name() == toy->name; });
    // Tries to move the toy from the wrong basket to the right one. It must not come loose, and no
    // point may be given.
    drag(pixelOf(toy->worldPosition()), (*right)->node().name);
    EXPECT_TRUE(toy->isBelow(wrong.node()));
    EXPECT_EQ(running().currentScore, 0);

    playFlawlessly(3, 40);
    wait(1);
    shot("MiniGame3_full");
    wait(120);
    std::size_t kept = 0;
    for (const Basket* basket : baskets)
        for (const Node* inside : basket->parent->children()) {
            EXPECT_TRUE(Rect({-1.4f, -0.1f}, {1.4f, 1.6f}).contains(inside->position))
                << inside->position.x << ", " << inside->position.y;
            ++kept;
        }
    // The 40 toys that scored and the one dropped into the wrong basket.
    EXPECT_EQ(kept, 41u);
    // Also counts toys that are switched off. If toys that had passed by were not used again, two
    // minutes of new ones would push the number over this bound.
    EXPECT_LT(scenes::activeRoot().getAllInChildren<ItemMiniGame3>().size(), kept + 30);
}

// The third toy on the belt gets the tag only after the first is in hand. Carrying the first
// across it must switch off the tagged one and leave the carried one alone.
TEST_F(MiniGames, AToySweepsAwayWhatIsTaggedAsAnItem) {
    start("MiniGame3");
    wait(4.5f);
    const Node& belt = *the<MiniGame3::MiniGameScene3>().parentItem;
    const Ref<Node> carried = belt.children()[0], tagged = belt.children()[2];
    press(pixelOf(carried->worldPosition()));
    tagged->tag = "Item";
    moveTo(pixelOf(tagged->worldPosition()), 0.2f);
    EXPECT_FALSE(tagged->isActiveInTree());
    EXPECT_TRUE(carried->isActiveInTree());
}

TEST_F(MiniGames, OnlyAPictureOnItsOwnShadowCounts) {
    start("MiniGame4");
    wait(0.5f);
    const auto& shadows = the<MiniGame4::MiniGameScene4>();
    tap("shadow");
    EXPECT_FALSE(heard("MiniGame4_false"));

    const Move good = *goodMove(4);
    const auto places = targets("shadow");
    // Drops the picture on the first shadow, or on the second if the first is the right one.
    make({good.from, places[places[0].rect.contains(good.to) ? 1 : 0].rect.centre()});
    EXPECT_TRUE(heard("MiniGame4_false"));
    EXPECT_EQ(shadows.correct, 0);
    make(good);
    EXPECT_EQ(shadows.correct, 1);

    forgetSounds();
    // The same drag again, now from a place the picture has left: nothing may be picked up.
    make(good);
    EXPECT_FALSE(heard("MiniGame4_choose"));
    // Four more after the one above, so the picture shows five of nine in place.
    for (int placed = 1; placed < 5; ++placed) make(*goodMove(4));
    shot("MiniGame4_2_play");
    playFlawlessly(4);
    EXPECT_EQ(shadows.correct, 9);
    // The effect comes with a delay: it is not yet playing when the last move has been made, but
    // is 1.2 seconds later.
    EXPECT_FALSE(shadows.effectDoneAll->isPlaying());
    wait(1.2f);
    EXPECT_TRUE(shadows.effectDoneAll->isPlaying());
}

TEST_F(MiniGames, EverySetHasNinePicturesWithTheirShadows) {
    start("MiniGame4");
    for (const std::string set : {"MiniGame4/mode1", "MiniGame4/mode2", "MiniGame4/mode3"}) {
        const auto shadows = Sprite::loadFolder(set + "/Shadow");
        EXPECT_EQ(shadows.size(), 9u);
        // Picture and shadow are paired by file name alone, so a shadow without a namesake could
        // not be matched.
        for (const Sprite& shadow : shadows) EXPECT_TRUE(Sprite::find(set + "/Normal/" + shadow.name())) << shadow.path;
    }
}

} // namespace
} // namespace nursery
