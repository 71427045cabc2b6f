/*
 * Plays the garden: pieces are dragged from a tray to their spots until the attractions stand,
 * then the baby is put on the rides. A visit offers only some attractions, chosen by the seed, so
 * visitAgain() restarts with a new one until a test has met those it needs. The helpers look the
 * scene up on each call, because a restart replaces it. Garden runs for each baby, while
 * GardenRules checks the finer rules with girl_3y alone.
 */
#include <set>

#include "care/wear/baby_wear.h"
#include "foundations/config/config.h"
#include "play/garden/play_out_site_scene.h"
#include "play/shared/idle_hint.h"
#include "support/walkthrough.h"

namespace nursery {
namespace {

class Garden : public BabyWalkthrough {
protected:
    PlayOutSiteScene& scene() { return the<PlayOutSiteScene>(); }
    ItemOutSite_Fragment& piece(int index) { return *scene().fragmentGroup->listItemFragments.at(index); }
    Vec2 pixelOfPiece(int index) { return pixelOf(piece(index).node().worldPosition()); }
    // Piece and spot belong together by idFragment: a piece with the id 3 goes to "spot 3".
    std::string spotOf(int index) { return "spot " + std::to_string(piece(index).configItemFragment.idFragment); }

    void visitAgain() {
        // Counts up from 1, so the first repeat uses seed 2 and no seed comes twice in a test.
        options.engine.seed = ++visits_;
        restart();
    }

    void waitForPieces() {
        waitFor("piece");
        wait(0.6f);
    }

    void buildEverything(const std::string& shots = {}) {
        // The limit of 20 drags ends the test when drops stop counting, instead of looping for
        // ever.
        for (int count = 0; scene().indexItemOutSiteFinished < 4; ++count) {
            ASSERT_LT(count, 20);
            waitForPieces();
            // Photographs each second drag. Adding 10 keeps the numbers at two digits, so the
            // pictures sort in order: 10, 12, 14.
            if (!shots.empty() && count % 2 == 0) shot(shots + "_build" + std::to_string(10 + count));
            // No spot may lie beneath the tray, where the pieces would cover it.
            const Rect tray = Rect::around(scene().fragmentGroup->node().worldPosition(), {5.4f, 2.2f});
            for (const auto& spot : scene().currItemOutSite->listItemFragmentTargets)
                EXPECT_FALSE(tray.contains(spot->node().worldPosition()));
            // A placed piece leaves the list, so index 0 is again one that waits in the tray.
            drag(pixelOfPiece(0), spotOf(0));
        }
        wait(2.9f);
        if (!shots.empty()) shot(shots + "_fireworks");
        waitFor("ride *");
    }

    /// There is always exactly one baby to be seen.
    SkeletonAnimation& shownBaby() {
        // Searches from the scene's parent, since the baby on a ride sits below the attraction.
        // Only active skeletons that wear clothes count as babies.
        std::vector<SkeletonAnimation*> babies;
        for (auto* skeleton : scene().node().parent()->getAllInChildren<SkeletonAnimation>())
            if (skeleton->node().get<BabyWear>() && skeleton->isActiveAndEnabled()) babies.push_back(skeleton);
        EXPECT_EQ(babies.size(), 1u);
        return *babies.at(0);
    }

    // Lists the garments by sprite path, so that the baby on a ride can be compared with the one
    // on the lawn.
    static std::vector<std::string> clothesOf(const SkeletonAnimation& baby) {
        std::vector<std::string> clothes;
        for (const char* slot : {"clothes/shirt", "clothes/suit", "clothes/dress", "R_sock/shoe", "hairpin"})
            if (const Attachment* garment = baby.findAttachment(slot)) clothes.push_back(garment->sprite.path);
        return clothes;
    }

    unsigned visits_ = 1;
};
FOR_EVERY_BABY(Garden);

TEST_P(Garden, EveryAttractionIsBuiltAndRidden) {
    std::set<std::string> ridden;
    start("PlayOutSide");
    // Collects attractions over several visits until eight different ones have been ridden, within
    // twelve visits.
    for (int visit = 0; ridden.size() < 8; ++visit) {
        ASSERT_LT(visit, 12);
        if (visit > 0) visitAgain();
        const std::string shots = visit == 0 ? nameOf(GetParam()) : "";
        // A ride of the visit before has set this flag. Building alone must leave it down, and the
        // first ride raises it.
        Config::isCompleteQuestTemp = false;
        buildEverything(shots);
        EXPECT_TRUE(heard("DataSoundCommom_phao_hoa"));
        EXPECT_FALSE(Config::isCompleteQuestTemp);
        const auto clothes = clothesOf(shownBaby());
        ASSERT_FALSE(clothes.empty());

        for (const auto& attraction : scene().listItemOutSites) {
            const std::string name = attraction->node().name;
            if (!ridden.insert(name).second) continue;
            press(name);
            // The baby is on the ride while the finger is still down.
            EXPECT_TRUE(shownBaby().node().isBelow(attraction->node())) << name;
            EXPECT_EQ(clothesOf(shownBaby()), clothes) << name;
            release();
            EXPECT_TRUE(heard(nameOf(attraction->audioType))) << name;
            EXPECT_TRUE(Config::isCompleteQuestTemp);
            for (int frame = 0; frame < 6; ++frame) {
                // The ball house gets longer gaps, so that six pictures span 5.7 s of it instead
                // of 4.2 s.
                wait(name == "ride ball_house" ? 0.95f : 0.7f);
                shot(nameOf(GetParam()) + "_" + name + std::to_string(frame));
            }
        }
    }
    tap("back");
    waitForScene("Menu");
}

class GardenRules : public Garden {};
FOR_BABIES(GardenRules, girl_3y);

TEST_P(GardenRules, AWrongDropGoesBackAndTheSecondPieceMayComeFirst) {
    start("PlayOutSide");
    waitForPieces();
    // Held to show later that the piece at index 0 is still this one after the other has been
    // placed.
    const Ref<ItemOutSite_Fragment> first = piece(0);
    const Vec2 home = pixelOfPiece(0);
    drag(home, pixelOf({4, 0}));
    EXPECT_TRUE(heard("PlayOutSide_select_false"));
    EXPECT_LT(glm::distance(pixelOfPiece(0), home), 1);

    const std::string second = spotOf(1);
    drag(pixelOfPiece(1), second);
    wait(0.5f);
    EXPECT_FALSE(sees(second));
    // Reports the placed piece a second time; the count must stay at 1.
    scene().fragmentGroup->ItemOutSite_Fragment_CallBack(1);
    EXPECT_EQ(scene().fragmentGroup->indexFragmentFinished, 1);
    EXPECT_EQ(&piece(0), first.get());
    EXPECT_TRUE(first->isSHowAnimation);
    // The order 10 belongs to the highlighted spot, which is now that of the piece left over.
    EXPECT_EQ(scene().currItemOutSite->listItemFragmentTargets[0]->iconShadow->sortingOrder, 10);
    buildEverything();
}

TEST_P(GardenRules, AQuickChildGetsWholePiecesAndLeavesNoSpotBlinking) {
    start("PlayOutSide");
    waitForPieces();
    // Carries a piece over in one jump and lets go after 0.02 s, faster than the animations of
    // piece and spot can finish.
    const auto flick = [&] {
        const Vec2 spot = targets(spotOf(0)).at(0).rect.centre();
        press(pixelOfPiece(0));
        moveTo(spot, 0);
        wait(0.02f);
        release();
    };
    // The second piece is in place before its highlight comes.
    flick();
    wait(0.1f);
    flick();
    ASSERT_EQ(scene().fragmentGroup->indexFragmentFinished, 2);

    // The next piece is still growing when it is grabbed and let go, and it must reach full size
    // all the same.
    ASSERT_LT(piece(1).node().scale.x, 0.99f);
    press(pixelOfPiece(1));
    release();
    wait(1);
    EXPECT_EQ(piece(1).node().scale, Vec2(1));
    EXPECT_LT(scene().currItemOutSite->listItemFragmentTargets[1]->iconShadow->sortingOrder, 10);
}

TEST_P(GardenRules, TheBabyIsCarriedOntoARideAndCalledBackByATapOnTheLawn) {
    start("PlayOutSide");
    buildEverything();
    const Vec2 home = scene().baby->node().worldPosition();
    wait(5.6f);
    shot("hint");
    EXPECT_TRUE(the<IdleHint>().hand->node().isActive());
    // There is no ride at this place on the lawn, so the baby returns to where it stood.
    drag("Baby", pixelOf({0, 1}));
    EXPECT_LT(glm::distance(shownBaby().node().worldPosition(), home), 0.01f);

    for (const auto& attraction : scene().listItemOutSites) {
        press("Baby");
        moveTo(attraction->node().name);
        shot("carried");
        release();
        EXPECT_TRUE(shownBaby().node().isBelow(attraction->node()));
        tap(pixelOf({0, 1}));
        EXPECT_FALSE(attraction->isSelect);
        EXPECT_LT(glm::distance(shownBaby().node().worldPosition(), home), 0.01f);
    }
}

TEST_P(GardenRules, TheSlideRunsOnceForEachTapAndTheBallHouseGoesRoundItsStages) {
    start("PlayOutSide");
    for (const std::string name : {"slide", "ball_house"}) {
        // The comma makes the wait run before each look at the dealt attractions, also after a
        // restart. The first one dealt must be the one sought, and both names share the limit on
        // visits.
        while (waitForPieces(), scene().listConfigItemFragment_InGame[0].nameItemOutSite != name) {
            ASSERT_LT(visits_, 20u);
            visitAgain();
        }
        buildEverything();
        tap("ride " + name);
        wait(0.1f);
        const std::vector<std::string> clips =
            name == "slide" ? std::vector<std::string>{"slide", "slide", "rest"}
                            : std::vector<std::string>{"nhabong", "nhabong_1", "nhabong_2", "nhabong"};
        // Looks about 0.1, 2.5, 4.9 and, for the ball house, 7.3 s after the tap. The slide must
        // have come to rest by the third look, while the ball house passes through its stages and
        // is back at the first.
        for (const std::string& clip : clips) {
            EXPECT_TRUE(shownBaby().isPlaying("8.outdoor/" + clip)) << clip;
            wait(2.4f);
        }
        tap("ride " + name);
        EXPECT_TRUE(shownBaby().isPlaying("8.outdoor/" + clips.front()));
        visitAgain();
    }
}

TEST_P(GardenRules, TheLastVisitsAttractionIsHalfAsLikely) {
    start("PlayOutSide");
    waitForPieces();
    EXPECT_EQ(scene().listItemOutSiteID_pos4.at(PlayOutSiteScene::GetLastItemOutSite(4)),
              scene().listConfigItemFragment_InGame[2].idItemOutSite);
    // The stored choice weighs half as much as the other. With 0 stored the weights are 1/2 and 1,
    // so the second comes up in 2/3 of the draws; with 1 stored, in 1/3. The values -1 and 7 match
    // neither, which leaves the chances even.
    for (const auto& [stored, shareOfSecond] : {std::pair{0, 2 / 3.0}, {1, 1 / 3.0}, {-1, 0.5}, {7, 0.5}}) {
        PlayOutSiteScene::SetLastItemOutSite(1, stored);
        int seconds = 0;
        // The index is 0 or 1, so the sum counts the draws of the second.
        for (int draw = 0; draw < 2000; ++draw) seconds += PlayOutSiteScene::RandomIndex_ItemOutSite_Pos(1, 2);
        // Over 2000 draws the share strays by about 0.011, so 0.04 leaves room for chance and
        // still tells 1/2 from 2/3.
        EXPECT_NEAR(seconds / 2000.0, shareOfSecond, 0.04) << stored;
    }
    EXPECT_EQ(PlayOutSiteScene::RandomIndex_ItemOutSite_Pos(1, 1), 0);
}

} // namespace
} // namespace nursery
