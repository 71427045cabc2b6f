/*
 * Tries out the play room: the toys and the baby's answers to them, the gift, the bubbles and the
 * four boards for piano, train, rings and numbers. A fixture opens the room before each test and
 * brings the helpers for tapping toys and for opening and closing boards. The tests act by finger
 * and read components to learn what is dealt or asked and what came of it. A board is opened from
 * the room and has to be gone, by closing or by being won, before the next toy can be tapped.
 */
#include <fmt/core.h>

#include <set>

#include "engine/graphics/texture_storage.h"
#include "foundations/config/config.h"
#include "foundations/sound/sound_manager.h"
#include "play/boards/connect_number_control.h"
#include "play/boards/piano_control.h"
#include "play/boards/ring_tower_control.h"
#include "play/boards/train_control.h"
#include "play/room/bubble_trigger.h"
#include "play/room/item_gift_in_site.h"
#include "play/room/play_in_site_scene.h"
#include "play/shared/idle_hint.h"
#include "support/walkthrough.h"

namespace nursery {
namespace {

using namespace Nuvo;
using namespace std::literals;

// The base is a parameter so that the same helpers serve tests that run for each baby and tests
// that run once. Because the base depends on it, inherited members have to be reached through
// "this->".
template <class Base>
class InPlayRoom : public Base {
protected:
    void SetUp() override {
        this->start("PlayInSide");
        this->waitFor("back");
    }

    // Goes through the scene's static instance, so it may be called only while the room is open.
    static PlayInSiteScene& room() { return *PlayInSiteScene::Ins; }
    static std::string babyClip() { return room().baby->current()->name; }

    /// The first component of a type in the room, switched on or not.
    template <class T>
    static T& part() {
        // Starts from the parent of the room's node, so that components beside the room are found
        // as well as those inside it.
        return *Ref<T>(room().node().parent()->template getInChildren<T>());
    }

    // Waits until toys can be clicked and then forgets earlier sounds, so that a later check hears
    // only what this tap set off.
    void tapToy(const std::string& name) {
        this->waitUntil([] { return !room().cantClickItem; }, "the toys to be ready");
        this->forgetSounds();
        this->tap(name);
    }

    // A failed ASSERT leaves only this helper; the calling test records the failure and runs on.
    // The back button and the ball being out of sight is the sign that a board covers the room.
    void openBoard(const std::string& toy) {
        tapToy(toy);
        this->wait(1.2f);
        ASSERT_FALSE(this->sees("back"));
        ASSERT_FALSE(this->sees("ball"));
    }

    // Also used without a tap on the close button, to check that a finished board closes by
    // itself.
    void waitForToys() {
        this->waitFor("back");
        this->wait(1);
        EXPECT_EQ(room().gameState, GameState::None);
        EXPECT_TRUE(this->sees("ball"));
        EXPECT_FALSE(this->sees("close board"));
    }

    void closeBoard() {
        this->tap("close board");
        waitForToys();
    }
};

class PlayRoomToys : public InPlayRoom<BabyWalkthrough> {};
FOR_EVERY_BABY(PlayRoomToys);

TEST_P(PlayRoomToys, EachHasItsOwnClipAndSound) {
    // Toy, clip and sound, which do not always share a name: the hat plays "shake_head" with the
    // sound "cap".
    const std::array<const char*, 3> toys[] = {
        {"ball", "ball", "ball"},       {"drum", "drum", "drum"},    {"hat", "shake_head", "cap"},
        {"guitar", "guitar", "guitar"}, {"plane", "plane", "plane"}, {"bubbles", "bubbles", "buble"},
        {"rattle", "rattle", "rattle"}, {"horse", "horse", "toy"},   {"teddy", "teddy", "toy2"}};
    // Cleared here so that the check after the loop shows that playing with the toys has set it.
    Config::isCompleteQuestTemp = false;
    wait(0.5f);
    shot("room_" + nameOf(GetParam()));
    for (const auto& [toy, clip, sound] : toys) {
        SCOPED_TRACE(toy);
        tapToy(toy);
        wait(1.4f);
        shot(fmt::format("toy_{}_{}", nameOf(GetParam()), toy));
        EXPECT_EQ(babyClip(), std::string("play/") + clip);
        EXPECT_TRUE(heard(std::string("PlayInSide_") + sound));
        const bool wearsHat = toy == std::string("hat");
        // The hairpin is invisible while the hat is worn, and shown with each of the other toys.
        EXPECT_EQ(room().baby->shownColor("hairpin").a == 0, wearsHat);
        // Only the horse takes the pillow away.
        EXPECT_EQ(room().pillow->isActive(), toy != std::string("horse"));
        // The one in the baby's hands is gone from its place, and the one before is back.
        for (const auto& other : toys)
            EXPECT_EQ(room().parentItem->node().find(other[0])->require<SpriteRenderer>().color.a,
                      other[0] == toy ? 0 : 1);
    }
    EXPECT_TRUE(Config::isCompleteQuestTemp);
    tap("back");
    waitForScene("Menu");
}

class PlayRoom : public InPlayRoom<Walkthrough> {
protected:
    /// Drags the first piece that is left on the tray to its wagon.
    void loadWagon() {
        // A piece without a sprite has been loaded already. The wagon is found by the piece's id,
        // not by its place on the tray.
        for (const auto& piece : part<TrainControl>().trainItemPeacesDrag)
            if (piece->render->sprite) return drag(piece->node().name, fmt::format("wagon {}", piece->id));
    }

    // Ids give the order in which rings go on, and the node's name is what a drag needs, so one is
    // looked up from the other.
    std::string ringWithId(int id) {
        for (const auto& ring : part<RingTowerControl>().ringDrag)
            if (ring->id == id) return ring->node().name;
        return {};
    }

    ItemNumber& dealtNumber() {
        for (const auto& piece : part<ConnectNumberControl>().itemDrag)
            if (piece->hasIcon()) return *piece;
        // There is no piece to return a reference to, so the test ends here with a message.
        throw std::logic_error("no number is dealt");
    }

    void pressKey(const std::string& name) {
        forgetSounds();
        tap(name);
        wait(0.3f);
    }

    // The flag is set while the next note is on its way, and until it clears idTone can't be
    // relied on for the next key.
    void waitForNote() {
        waitUntil([] { return !part<PianoControl>().isSpawnTone; }, "the next note");
    }
};

TEST_F(PlayRoom, ASecondToyWaitsTwoSeconds) {
    tapToy("drum");
    // One second after the drum the hat is ignored; after two it is taken, and the sound loop has
    // to be silent by then.
    wait(1);
    tap("hat");
    EXPECT_EQ(babyClip(), "play/drum");
    wait(1);
    tap("hat");
    EXPECT_EQ(babyClip(), "play/shake_head");
    EXPECT_FALSE(SoundManager::Ins().sourceSoundLoop->isPlaying());
    wait(3);
    EXPECT_EQ(babyClip(), room().idleAnim);
}

TEST_F(PlayRoom, TheGiftHasThreeSurprisesAndOnlyTheBalloonPops) {
    const auto& gift = part<ItemGiftInSite>();
    const char* answers[] = {"PlayInSide_gift_ball", "PlayInSide_gift_candy", "PlayInSide_gift_IT"};
    std::set<int> seen;
    // Surprises are random, so it goes on until the three have been seen, with 20 rounds as the
    // limit. The same one may not come twice running.
    for (int round = 0; round < 20 && seen.size() < 3; ++round) {
        const int before = gift.randomAnim;
        tapToy("gift");
        const int surprise = gift.randomAnim;
        EXPECT_NE(surprise, before);
        seen.insert(surprise);
        wait(1.6f);
        shot(fmt::format("gift_{}", surprise));
        EXPECT_TRUE(heard(answers[surprise]));
        EXPECT_TRUE(babyClip().starts_with(surprise == 2 ? "play/sad" : "play/happy"));
        tap("surprise");
        wait(0.3f);
        // Tapping the surprise sets off the firework for number 0 alone.
        EXPECT_EQ(heard("PlayInSide_firework"), surprise == 0);
    }
    EXPECT_EQ(seen.size(), 3u);
    // Choosing another toy has to clear the surprise away.
    tapToy("ball");
    EXPECT_FALSE(sees("surprise"));
}

TEST_F(PlayRoom, ABubblePopsAndShieldsTheButtonBehindIt) {
    tapToy("bubbles");
    wait(4);
    shot("bubbles");
    auto& bubbles = part<BubbleTrigger>().node().require<ParticleSystem>();
    // Must stop the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(bubbles.positions().empty());
    tap(pixelOf(bubbles.positions().back()));
    EXPECT_TRUE(heard("PlayInSide_bubble_click"));
    EXPECT_FALSE(room().isLockUI);

    // Lets the bubbles rise from the back button itself.
    bubbles.node().setWorldPosition(room().backBtn->node().worldPosition());
    // With no area to spread over, the bubbles start right on the button, and the tap lands on one
    // of them. The room being open three seconds later shows that the button did not get it.
    bubbles.settings.area = Vec2(0);
    wait(2);
    tap("back");
    wait(3);
    // Checked before room() is used again, because room() dereferences this pointer.
    ASSERT_TRUE(PlayInSiteScene::Ins);
    EXPECT_FALSE(room().isLockUI);
}

TEST_F(PlayRoom, ThePianoAsksForEveryNoteAndThenPointsAtItsSongOnce) {
    // Plays ten notes, pressing the key that is asked for each time. Ten different ids in the set
    // mean that no note was asked twice. Sounds count from 1 and ids from 0, so key 0 plays
    // "piano_1".
    const auto playScale = [&] {
        std::set<int> asked;
        for (int note = 0; note < 10; ++note) {
            const int id = part<PianoControl>().idTone;
            asked.insert(id);
            EXPECT_FALSE(part<PianoControl>().hand->isActive());
            pressKey(fmt::format("key {}", id));
            EXPECT_TRUE(heard(fmt::format("PlayInSide_piano_{}", id + 1)));
            EXPECT_EQ(babyClip(), "play/clap");
            if (note == 0) shot("piano_right");
            waitForNote();
        }
        EXPECT_EQ(asked.size(), 10u);
    };
    openBoard("piano");
    shot("piano");
    playScale();
    EXPECT_TRUE(part<PianoControl>().hand->isActive());
    pressKey("song key");
    EXPECT_TRUE(heard("PlayInSide_piano_song"));
    EXPECT_FALSE(part<PianoControl>().hand->isActive());
    wait(1);
    shot("piano_song");
    waitForNote();

    // The next key along is wrong, and the remainder brings key 9 round to key 0.
    pressKey(fmt::format("key {}", (part<PianoControl>().idTone + 1) % 10));
    EXPECT_TRUE(babyClip().starts_with("play/sad"));
    pressKey(fmt::format("key {}", part<PianoControl>().idTone));
    // The right key just after a mistake is not applauded with this sound.
    EXPECT_FALSE(heard("PlayInSide_votay"));
    closeBoard();
    openBoard("piano");
    wait(2);
    // Opening the board again starts the count afresh, whatever was played before.
    EXPECT_EQ(part<PianoControl>().currentTone, 1);

    // The hand has been shown once, and even after a restart a full scale must not bring it back.
    restart();
    openBoard("piano");
    playScale();
    EXPECT_FALSE(part<PianoControl>().hand->isActive());
}

TEST_F(PlayRoom, ThePianoStillAsksAfterBeingBangedAndShut) {
    // Each round bangs once more than the one before and leaves longer gaps: round 10 makes ten
    // taps 0.2 seconds apart. This spreads the taps over different moments of the note's
    // appearing.
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        tapToy("piano");
        wait(0.5f);
        for (int bang = 0; bang < round; ++bang) {
            // Each fifth round hits a single spot again and again; the others run along the keys
            // from x = -4 to 4 and start over.
            tap(pixelOf(round % 5 == 4 ? Vec2(3.4f, 0.5f) : Vec2(float(bang % 9) - 4, -2.5f)));
            wait(0.02f * float(round));
        }
        // Odd rounds wait and check that a note is shown at full size and can be answered. Even
        // rounds shut the board right after the banging.
        if (round % 2) {
            wait(5);
            EXPECT_TRUE(part<PianoControl>().imgTone->node().isActiveInTree());
            EXPECT_EQ(part<PianoControl>().questTone->node().scale, Vec2(1));
            pressKey(fmt::format("key {}", part<PianoControl>().idTone));
            EXPECT_EQ(babyClip(), "play/clap");
        }
        closeBoard();
    }
}

TEST_F(PlayRoom, EveryTrainIsLoadedAndCanBeLeftOnItsWay) {
    std::set<int> seen;
    // Trains come at random, so it plays until three kinds have been seen, but at least 5 rounds
    // and at most 20.
    for (int round = 0; round < 20 && (seen.size() < 3 || round < 5); ++round) {
        openBoard("train");
        const auto& board = part<TrainControl>();
        seen.insert(board.currentTrain);
        ASSERT_EQ(targets("wagon*").size(), 4u);
        // A wrong wagon first: a load with id 3 goes to wagon 0. Its sprite still being there
        // shows that it was not accepted.
        drag("load 0", fmt::format("wagon {}", (board.trainItemPeacesDrag[0]->id + 1) % 4));
        ASSERT_TRUE(board.trainItemPeacesDrag[0]->render->sprite);
        for (int load = 0; load < 4; ++load) {
            EXPECT_EQ(room().gameState, GameState::Playing);
            if (load == 1) shot(fmt::format("train_{}", board.currentTrain));
            loadWagon();
        }
        EXPECT_TRUE(heard("PlayInSide_doantau"));
        wait(1.6f);
        shot(fmt::format("train_{}_leaving", board.currentTrain));
        // The first round lets the train run until it stops and the board closes by itself. Later
        // rounds close the board while the train is leaving.
        if (round == 0) {
            waitUntil([&] { return !tween::isTweening(board.trains[board.currentTrain]->node()); },
                      "the train to stop");
            shot("train_stopped");
            waitForToys();
        } else {
            wait(2);
            closeBoard();
        }
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(PlayRoom, TheRingsGoOnInOrder) {
    openBoard("rings");
    const auto& board = part<RingTowerControl>();
    shot("rings");
    // Ring 1 before ring 0 is a mistake, while ring 0 dropped beside the tower changes nothing.
    // Only ring 0 on the tower moves the count on.
    drag(ringWithId(1), "tower");
    EXPECT_TRUE(babyClip().starts_with("play/sad"));
    drag(ringWithId(0), pixelOf({-3, 1}));
    EXPECT_EQ(board.currentRing, 0);
    drag(ringWithId(0), "tower");
    EXPECT_EQ(board.currentRing, 1);
    closeBoard();

    // The first game follows a board that was left half done and the second one that was won. Both
    // must begin with an empty tower.
    for (int game = 0; game < 2; ++game) {
        openBoard("rings");
        EXPECT_FALSE(board.node().find("on1")->isActive());
        for (int id = 0; id < 5; ++id) {
            drag(ringWithId(id), "tower");
            if (id != 2) continue;
            wait(0.8f);
            shot("rings_three");
        }
        EXPECT_EQ(room().gameState, GameState::Playing);
        wait(1.3f);
        shot("rings_won");
        EXPECT_TRUE(heard("PlayInSide_chucmung"));
        waitForToys();
    }
}

TEST_F(PlayRoom, TheNumbersAreDealtUntilAllTenArePlaced) {
    openBoard("numbers");
    // Place 1 is wrong for any number but "1", which is sent to place 2 instead.
    drag(dealtNumber().node().name, dealtNumber().id == "1" ? "place 2" : "place 1");
    EXPECT_TRUE(babyClip().starts_with("play/sad"));
    drag(dealtNumber().node().name, "place " + dealtNumber().id);
    closeBoard();

    for (int game = 0; game < 2; ++game) {
        openBoard("numbers");
        // The number placed before the board was closed, or in the game before, must be gone.
        for (const auto& place : part<ConnectNumberControl>().itemShadow) EXPECT_FALSE(place->hasIcon());
        for (int count = 0; count < 10; ++count) {
            EXPECT_EQ(room().gameState, GameState::Playing);
            if (count == 5) shot("numbers");
            drag(dealtNumber().node().name, "place " + dealtNumber().id);
        }
        wait(1);
        shot("numbers_won");
        EXPECT_TRUE(heard("PlayInSide_chucmung"));
        waitForToys();
    }
}

TEST_F(PlayRoom, AChildWhoCopiesTheHandGetsThroughEveryBoard) {
    // The number of moves is what it takes to finish a board. The piano has no such end, so three
    // notes are enough; it comes last because it is left open.
    for (const auto& [toy, moves] : {std::pair{"train"s, 4}, {"rings", 5}, {"numbers", 10}, {"piano", 3}}) {
        SCOPED_TRACE(toy);
        openBoard(toy);
        const HintHand& hand = *room().currentMiniGame->node().require<IdleHint>().hand;
        for (int move = 0; move < moves; ++move) {
            waitUntil([&] { return hand.node().isActive(); }, "the hand");
            wait(0.4f);
            if (move == 1) shot("hint_" + toy);
            // The path is in the hand's own coordinates, so its first point is turned into world
            // and then pixel coordinates. The drag runs from where the hand is to that point.
            drag(pixelOf(hand.node().worldPosition()), pixelOf(hand.node().toWorld().point(hand.path.at(0))));
            EXPECT_FALSE(babyClip().starts_with("play/sad"));
        }
        EXPECT_EQ(babyClip(), "play/clap");
        if (toy != "piano") waitForToys();
    }
}

TEST_F(PlayRoom, APieceHeldWhileItsBoardClosesGoesBack) {
    const std::array<const char*, 2> boards[] = {{"train", "load 0"}, {"rings", "ring 0"}, {"numbers", "number 0"}};
    for (const auto& [toy, name] : boards) {
        SCOPED_TRACE(toy);
        openBoard(toy);
        const Node& piece = *room().currentMiniGame->node().find(name);
        const Vec2 rest = piece.worldPosition();
        // A tap on an empty spot of the board must not count as a mistake.
        tap(pixelOf({-4, 1}));
        EXPECT_EQ(babyClip(), room().idleAnim);

        tap("close board");
        // Takes hold of the piece after the close button has been tapped, while the board is still
        // going away.
        press(pixelOf(rest));
        moveTo(pixelOf({-4, 1}), 0.1f);
        // Makes sure the piece was really carried off; otherwise finding it in place later would
        // prove nothing.
        EXPECT_GT(glm::distance(piece.worldPosition(), rest), 1);
        waitForToys();
        // The finger lets go only when the room is back, so the piece has to return without a drop
        // on its board.
        release();
        openBoard(toy);
        EXPECT_LT(glm::distance(piece.worldPosition(), rest), 0.01f);
        EXPECT_TRUE(sees(name));
        closeBoard();
    }
}

TEST_F(PlayRoom, HoldsThePicturesOfOneBoardAtATime) {
    const auto texturesWith = [&](const char* toy) {
        openBoard(toy);
        const std::size_t held = heldContentTextures().size();
        closeBoard();
        return held;
    };
    const std::size_t withRings = texturesWith("rings");
    EXPECT_NE(texturesWith("piano"), withRings);
    // Rings again after the piano gives the same count as before. Had the piano's pictures stayed,
    // there would be more.
    EXPECT_EQ(texturesWith("rings"), withRings);
}

} // namespace
} // namespace nursery
