/*
 * Dresses the baby through the wardrobe's own buttons and checks that the garments shown, the
 * stored choices and the hub agree. A pick stores an item's id for its category, and "-1" stands
 * for wearing none. The main test makes random picks and compares the baby with a twin that is
 * dressed from the stored choices alone. The shorter tests fix what returns when garments that
 * exclude each other are swapped, and the last one checks the paging of the cells.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <random>

#include "care/wear/wear_scene.h"
#include "engine/base/log.h"
#include "scenes/kit/baby.h"
#include "support/garments.h"
#include "support/walkthrough.h"

namespace nursery {
namespace {

using enum Config::BABY_TYPE;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The wardrobe's buttons.
enum LittleCategory { littleShirt, diaper };
// The values are indices into categories() and also the numbers in the button names, so their
// order has to match the configured one. This set is for the older babies, the one above for
// one-year-olds.
enum BigCategory { onePiece, shirt, trousers, shoes };

class WardrobeWalk : public Walkthrough {
protected:
    Skeleton& baby() { return *the<Wear::WearScene>().baby; }
    std::vector<std::string> worn() { return garmentsOn(baby()); }

    // Depends on the current baby type, so it gives the right list only after start has set the
    // baby.
    static const std::vector<Wear::DataWear>& categories() {
        return DataWearConfig::load().find(nameOf(Config::currBabyType))->wears;
    }

    static std::string chosen(int category) {
        return Config::GetCurrItemType(categories().at(category).group().type, nameOf(Config::currBabyType));
    }

    // Scrolls down and then up, once each at most, and only while the item is out of sight. The
    // final ASSERT ends this helper, not the test that called it.
    void pick(int category, const std::string& id) {
        tap("category " + std::to_string(category));
        wait(1);
        for (const char* arrow : {"down", "up"}) {
            if (sees(id) || !sees(arrow)) continue;
            tap(arrow);
            wait(0.8f);
        }
        tap(id);
        wait(0.5f);
        ASSERT_EQ(chosen(category), id);
    }

    /// What any other scene would put on the baby, going by the stored choices alone.
    std::vector<std::string> wornElsewhere() {
        // The twin is a newly added baby that has seen none of the taps, so any garment that
        // differs shows a choice that was displayed but not stored, or the reverse.
        SkeletonAnimation& twin = addBaby(the<Wear::WearScene>().node());
        wait(0.05f);
        twin.node().destroy();
        return garmentsOn(twin);
    }
};

class Wardrobe : public WardrobeWalk, public testing::WithParamInterface<Config::BABY_TYPE> {};
FOR_EVERY_BABY(Wardrobe);

TEST_P(Wardrobe, TheOutfitStaysWholeOverAnyChoicesAndIsWornInTheHub) {
    start("Wear", GetParam());
    wait(2.5f);
    shot("wear_0_start");
    EXPECT_EQ(std::ssize(targets("category*")), std::ssize(categories()));
    EXPECT_FALSE(Config::isCompleteQuestTemp);

    // The fixed seed repeats the same 90 turns on each run, so the turn number in a failure
    // message is enough to find it again.
    std::mt19937 random(7);
    for (int turn = 1; turn <= 90; ++turn) {
        const int category = int(random() % categories().size());
        const DataItemGroup& group = categories()[category].group();
        std::vector<std::string> ids = group.ids();
        // The ids do not include taking the garment off, so it is added where the group allows it.
        if (group.hasNone) ids.emplace_back("-1");
        const std::string id = ids[random() % ids.size()];
        SCOPED_TRACE(fmt::format("turn {}: {} {}", turn, categories()[category].idUI, id));
        // Emptied on each turn, so that the check of the log below speaks of this pick alone.
        logger::reset();
        pick(category, id);
        if (turn <= 8) shot(fmt::format("wear_{}", turn));

        if (Config::isOneYearOld()) {
            // One category holds both shirts and suits; the slot of the first piece tells them
            // apart. A suit is worn exactly when there is no diaper.
            const bool isSuit = categories()[littleShirt].pieces(baby(), chosen(littleShirt))[0].slot == "clothes/suit";
            ASSERT_EQ(chosen(diaper) == "-1", isSuit);
        } else {
            // Shirt and trousers are absent exactly when a one-piece is worn, so the baby is never
            // half dressed and never dressed twice.
            ASSERT_EQ(chosen(shirt) == "-1", chosen(onePiece) != "-1");
            ASSERT_EQ(chosen(trousers) == "-1", chosen(onePiece) != "-1");
            // Outfit 13 hides the feet by making them fully transparent; no other outfit may do
            // so.
            ASSERT_EQ(baby().shownColor("L_foot").a == 0, chosen(onePiece) == "13");
        }
        ASSERT_EQ(worn(), wornElsewhere());
        ASSERT_THAT(logger::recent(), testing::Each(Not(HasSubstr("null="))));
        // Lets turns 15, 45 and 75 through, where the scene is restarted and has to show the same
        // garments.
        if (turn % 30 != 15) continue;
        const auto before = worn();
        restart();
        wait(0.1f);
        ASSERT_EQ(worn(), before);
    }
    EXPECT_TRUE(Config::isCompleteQuestTemp);
    EXPECT_TRUE(heard("Wear_wear"));

    const auto outfit = worn();
    tap("back");
    waitForScene("Menu");
    restart("Menu");
    wait(2);
    shot("wear_hub");
    std::vector<std::vector<std::string>> inHub;
    // The hub may hold several babies. The skin name singles out the tested one, and ElementsAre
    // demands that it is found exactly once.
    for (const BabyWear* wear : the<HomeSceneBase>().node().parent()->getAllInChildren<BabyWear>())
        if (wear->baby && wear->baby->skinName() == nameOf(GetParam())) inHub.push_back(garmentsOn(*wear->baby));
    EXPECT_THAT(inHub, ElementsAre(outfit));
}

TEST_F(WardrobeWalk, SeparatesComeBackAsTheyWereLastWorn) {
    start("Wear", boy_3y);
    pick(trousers, "15");
    EXPECT_THAT(worn(), ElementsAre("leg15", "trouser15", "shirt0", "mask_3boy_pant15", "sleeve0"));
    pick(onePiece, "4");
    EXPECT_TRUE(baby().isPlaying("wear/pant"));
    EXPECT_THAT(worn(), ElementsAre("leg4", "outfit4", "sleeve4"));
    // The one-piece had replaced both garments; choosing a shirt also brings back trousers 15,
    // which were worn before it.
    pick(shirt, "4");
    EXPECT_THAT(worn(), ElementsAre("leg15", "trouser15", "shirt4", "mask_3boy_pant15"));

    pick(onePiece, "4");
    restart(); // A new visit knows no last shirt.
    // With no last shirt to return to, the first one, shirt0, is put on beside the trousers.
    pick(trousers, "1");
    EXPECT_THAT(worn(), ElementsAre("leg1", "trouser1", "shirt0", "sleeve0"));
}

TEST_F(WardrobeWalk, ASuitAndADiaperReplaceEachOther) {
    start("Wear", girl_1y);
    pick(diaper, "5");
    pick(littleShirt, "2");
    EXPECT_THAT(worn(), ElementsAre("suit2", "sleeve2"));
    restart();
    // Unlike the last shirt of the older babies, the last diaper survives a restart: number 5 is
    // back under the plain shirt.
    pick(littleShirt, "0");
    EXPECT_THAT(worn(), ElementsAre("silent5", "shirt0", "overall_silent5", "sleeve0"));
    pick(littleShirt, "4");
    pick(diaper, "2");
    EXPECT_THAT(worn(), ElementsAre("silent2", "shirt1", "sleeve1"));
}

TEST_F(WardrobeWalk, ShoesThatWereTakenOffDoNotComeBackAfterTheGown) {
    start("Wear", girl_3y);
    pick(shoes, "2");
    pick(onePiece, "13");
    EXPECT_THAT(worn(), ElementsAre("gown13", "dress13", "sleeve13"));
    // The gown only set the shoes aside, so they return with the next dress. Below they are taken
    // off first, and then they must stay off.
    pick(onePiece, "0");
    EXPECT_THAT(worn(), ElementsAre("shoe2", "dress0", "sleeve0"));
    pick(shoes, "-1");
    pick(onePiece, "13");
    pick(onePiece, "0");
    EXPECT_THAT(worn(), ElementsAre("dress0", "sleeve0"));
}

TEST_F(WardrobeWalk, ItsArrowsPageByWholeRowsAtEveryScreenSize) {
    // A cell is square, so one that the window cuts is lower than it is wide.
    const auto expectWholeCells = [&](const std::string& when) {
        int cells = 0;
        for (const Target& cell : targets()) {
            // Besides the cells, the targets include the category buttons, the way back and the
            // arrows, which are not to be measured.
            if (cell.name.starts_with("category") || cell.name == "back" || cell.name == "up" || cell.name == "down")
                continue;
            ++cells;
            EXPECT_NEAR(cell.rect.size().y, cell.rect.size().x, 1) << "cell " << cell.name << " is cut " << when;
        }
        EXPECT_EQ(cells, 6) << when;
    };
    for (const Vec2 size : {Vec2(1334, 750), Vec2(1024, 768), Vec2(1560, 720)}) {
        options.engine.size = size;
        for (const auto baby : {boy_3y, girl_1y}) {
            start("Wear", baby);
            wait(2);
            for (int category = 0; category < std::ssize(categories()); ++category) {
                const std::string where = fmt::format("in category {} of {} at {}", category, nameOf(baby), size.x);
                tap("category " + std::to_string(category));
                wait(1);
                expectWholeCells("on opening " + where);
                // Two steps each way cover the ends of the list as well; an arrow that is not
                // shown there is passed over.
                for (const char* arrow : {"down", "down", "up", "up"}) {
                    if (!sees(arrow)) continue;
                    tap(arrow);
                    wait(0.6f);
                    expectWholeCells(fmt::format("after {} {}", arrow, where));
                    if (category == 3) shot(fmt::format("wear_paged_{}_{}_{}", size.x, nameOf(baby), arrow));
                }
            }
        }
    }
}

} // namespace
} // namespace nursery
