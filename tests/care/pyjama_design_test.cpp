/*
 * Dresses the baby in pyjamas that are ready-made or painted by the player, and checks them on the
 * baby, in Config, on disk and in the bed scene. paintDesign makes one known design, and
 * placeOfColor finds its colours again in the finished textures, so the checks work on pixels and
 * not on the scene's own records. Names that open a panel must be tapped through open, which waits
 * for the panels to move. Restarts show what is kept between visits.
 */
#include <gmock/gmock.h>

#include "care/pyjama/design_name.h"
#include "care/pyjama/wear_sleep_scene.h"
#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "scenes/care/pyjama/templates.h"
#include "support/walkthrough.h"

namespace nursery {
namespace {

constexpr Color blue = Color::hex(0x7fd0f5), yellow = Color::hex(0xffd84d), heartRed = Color::hex(0xff7d8a);
// Positions of the parts in Config::currentDrawWearSleep, as used by handedOver.
constexpr std::size_t rightSleeve = 0, top = 2, bottom = 3;

bool alike(Color a, Color b) {
    // The differences of the three channels together must stay below 0.02, about 5 steps of 255.
    // Alpha is not compared.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.02f;
}

/// The middle of all pixels of a colour, as shares of the picture from its bottom left; negative without any.
Vec2 placeOfColor(const Texture& picture, Color color) {
    Vec2 sum(0);
    float count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (alike(picture.pixel(x, y), color)) sum += Vec2(x, y), ++count;
    // Two hits at (10, 20) and (30, 20) in a picture of 100 by 100 give (0.2, 0.2). Without a hit
    // the result is -1, which lets callers test whether a colour is there by the sign of x.
    return count > 0 ? sum / count / Vec2(picture.width(), picture.height()) : Vec2(-1);
}

class PyjamaDesign : public BabyWalkthrough {
protected:
    void open(const std::string& panel) {
        wait(1.2f);
        tap(panel);
        wait(0.7f);
    }

    void click(const std::string& target) {
        tap(target);
        wait(0.5f);
    }

    /// A blue top with a heart 80 of its pixels left of its middle, a yellow sleeve and a white bottom.
    void paintDesign() {
        // A colour is chosen first and then put on a part by tapping it. The bottom is never
        // tapped and so stays white.
        click("choice 7FD0F5");
        shot("4_paint_hint");
        tap("body1");
        click("choice FFD84D");
        tap("right");
        click("sticker tab");
        click("choice 1");
        const Vec2 sticker = waitFor("heart").rect.centre();
        // The screen pixels in one world unit, divided by the design pixels in it and scaled like
        // the template, give the size of one template pixel on this screen. The drag therefore
        // covers the same stretch of cloth at each screen size.
        const float designPixel = (pixelOf({1, 0}).x - pixelOf({0, 0}).x) / pixelsPerUnit * pyjama::templateScale;
        // Screen y runs down, so -20 moves the sticker 20 up.
        drag(sticker, sticker + Vec2(-80, -20) * designPixel);
        wait(0.5f);
        click("grow sticker");
    }

    // at() throws if the part was not handed over, so a missing design fails the test instead of
    // reading past the end.
    const Texture& handedOver(std::size_t part) { return *Config::currentDrawWearSleep.at(part).paint; }

    /// The paint on a slot of the baby that is on screen, or null.
    TexturePtr wornPaint(const std::string& slot) {
        auto& baby = the<Canvas>().node().parent()->find("Baby")->require<SkeletonAnimation>();
        // A slot can hold an attachment and still be clear, so both are checked before its paint
        // counts as worn.
        const bool shows = baby.findAttachment(slot) && baby.shownColor(slot).a > 0;
        return shows ? baby.materialOf(slot)->texture("_MainTexMiddle") : nullptr;
    }

    std::string settingsKey() { return Config::isOneYearOld() ? "DrawClothes_Pyjama1Y" : "DrawClothes_Pyjama3Y"; }
};
FOR_EVERY_BABY(PyjamaDesign);

TEST_P(PyjamaDesign, AReadyMadePyjamaOpensTheWayToBed) {
    start("WearSleep");
    wait(1.5f);
    // Switched on before the samples are tried, so that the log read below can show a missing
    // atlas.
    logger::setEnabled(true);
    shot("1_start");
    EXPECT_EQ(Config::currentSampleWearSleep, "1");
    EXPECT_FALSE(sees("next"));
    open("samples");
    EXPECT_EQ(targets("sample *").size(), 6u);
    // None of these is the sample worn at the start, so each tap has to change the value. Sample 5
    // comes last and is what the baby wears to bed.
    for (const std::string id : {"2", "3", "4", "6", "5"}) {
        click("sample " + id);
        EXPECT_EQ(Config::currentSampleWearSleep, id);
    }
    shot("2_samples");
    EXPECT_THAT(logger::recent(), Not(Contains(testing::HasSubstr("atlas null"))));
    tap("next");
    waitForScene("Sleep");
}

TEST_P(PyjamaDesign, IsSavedFoundAfterARestartWornInBedAndDeleted) {
    start("WearSleep");
    open("design");
    shot("3_blank");
    paintDesign();
    shot("5_sticker");
    click("tick");
    wait(2.4f);
    shot("6_worn");
    const std::string name = settings::getString(settingsKey());
    EXPECT_TRUE(designName::isValid(name));
    // Taken before the restart and compared exactly afterwards, so saving and loading may not
    // shift a single heart pixel.
    const Vec2 heart = placeOfColor(handedOver(top), heartRed);

    restart();
    open("samples");
    click("down");
    click("saved design");
    shot("7_found");
    EXPECT_FALSE(sees("delete design")) << "not while it is worn";
    tap("next");
    waitForScene("Sleep");
    wait(1.5f);
    shot("8_in_bed");
    // Has to stop the test, as the textures are dereferenced below.
    ASSERT_TRUE(wornPaint("pyjama/body1") && wornPaint("pyjama/right") && wornPaint("pyjama/body2"));
    EXPECT_EQ(placeOfColor(*wornPaint("pyjama/body1"), heartRed), heart);
    EXPECT_GT(placeOfColor(*wornPaint("pyjama/body1"), blue).x, 0);
    EXPECT_GT(placeOfColor(*wornPaint("pyjama/right"), yellow).x, 0);
    EXPECT_LT(placeOfColor(*wornPaint("pyjama/body2"), blue).x, 0);

    restart();
    // Worked out while the design still exists, so the same path can be checked before and after
    // deleting.
    const auto folder = dataFolder::path() / "DrawClothes" / the<WearSleepScene>().currentDrawClothes->id / name;
    EXPECT_TRUE(files::exists(folder / "3"));
    open("samples");
    click("down");
    click("delete design");
    EXPECT_FALSE(sees("saved design"));
    EXPECT_FALSE(files::exists(folder));
    restart();
    EXPECT_EQ(settings::getString(settingsKey()), "");
}

TEST_P(PyjamaDesign, StickersLieWhereTheyWerePutAtEveryScreenSize) {
    // Covers wide and nearly square screens, with widths from 1.33 to 2.17 times the height. The
    // design must come out the same on all of them.
    for (const Vec2 size : {Vec2(1334, 750), Vec2(1024, 768), Vec2(1560, 720), Vec2(2732, 2048)}) {
        options.engine.size = size;
        start("WearSleep");
        open("design");
        paintDesign();
        click("tick");
        // The top's box is 384 by 320, and a sticker begins 43 below its middle. This one is 136 across, and grown.
        const Vec2 inSticker =
            (placeOfColor(*Sprite::load("WearSleep/sticker/heart").cutOut(), heartRed) - 0.5f) * 136.0f;
        // Measured from the middle of the top with y up: the sticker begins at -43, is dragged 20
        // up to -23 and 80 to the left. The heart's colour does not lie in the sticker's exact
        // middle, so its offset is added, enlarged by 1.1 for the one tap on grow.
        const Vec2 expected = Vec2(-80, 20 - 43) + inSticker * 1.1f;
        // Turns shares of the picture into distances from its middle: a share of 0.25 in x is -96
        // in a box 384 wide.
        const Vec2 fromMiddle = (placeOfColor(handedOver(top), heartRed) - 0.5f) * Vec2(384, 320);
        EXPECT_NEAR(fromMiddle.x, expected.x, 2) << size.x;
        EXPECT_NEAR(fromMiddle.y, expected.y, 2) << size.x;
        // The sticker belongs to the top alone and may leave no mark on the sleeve.
        EXPECT_LT(placeOfColor(handedOver(rightSleeve), heartRed).x, 0);
    }
}

TEST_P(PyjamaDesign, PatternsAreBakedInAndClearedAgain) {
    start("WearSleep");
    open("design");
    click("choice B9A2F2");
    for (const std::string part : {"body1", "left", "right"}) tap(part);
    click("pattern tab");
    // Goes through several patterns in turn; a later choice has to replace the one before.
    for (const std::string id : {"1", "2", "3", "5", "4"}) click("choice " + id);
    shot("9_pattern");
    click(Config::isOneYearOld() ? "choice 2" : "choice 0"); // yellow stars
    click("tick");
    wait(2.4f);
    shot("a_patterned");
    // The bottom was not painted by hand, so yellow on it shows that the pattern was baked into
    // that part too.
    EXPECT_GT(placeOfColor(handedOver(bottom), yellow).x, 0);

    open("design");
    click("close");
    EXPECT_GT(placeOfColor(*wornPaint("pyjama/body2"), yellow).x, 0) << "closing keeps what is worn";
    open("design");
    // The panel opens blank again, so accepting it untouched replaces the patterned design with
    // one without stars.
    click("tick");
    EXPECT_LT(placeOfColor(handedOver(bottom), yellow).x, 0);

    open("samples");
    click("sample 2");
    EXPECT_FALSE(wornPaint("pyjama/body2"));
    // Choosing a sample drops the drawn design altogether, from the baby as well as from Config.
    EXPECT_TRUE(Config::currentDrawWearSleep.empty());
}

TEST_P(PyjamaDesign, AStickerShrinksToALimitAndIsRemoved) {
    start("WearSleep");
    wait(1.2f);
    // Looked up once, so that the second tap follows at once on the same spot, while the panel is
    // still opening.
    const Vec2 toggle = waitFor("design").rect.centre();
    tap(toggle);
    tap(toggle);
    wait(0.7f);
    EXPECT_TRUE(the<WearSleepScene>().toggleDraw->isOn()) << "a double tap opens the panel once";
    click("sticker tab");
    click("choice 0");
    click("star");
    for (const std::string name : {"choice 9", "paint tab", "grow sticker", "delete sticker", "clear", "close"}) {
        // Divides by the screen pixels in a world unit and multiplies by the design pixels in it,
        // so the limit of 90 holds in design pixels on any screen.
        const Vec2 size = waitFor(name).rect.size() / (pixelOf({1, 0}).x - pixelOf({0, 0}).x) * pixelsPerUnit;
        EXPECT_GE(std::min(size.x, size.y), 90) << name;
    }
    for (int times = 0; times < 15; ++times) click("shrink sticker");
    // The scale has to stand at 0.28 after all the taps, so a sticker cannot be shrunk until it
    // can no longer be touched.
    EXPECT_NEAR(the<WearSleepScene>().currentDrawClothes->parentSticker->children().at(0)->scale.x, 0.28f, 0.01f);
    click("delete sticker");
    wait(0.3f);
    EXPECT_FALSE(sees("star"));
    EXPECT_FALSE(sees("grow sticker"));
}

TEST_P(PyjamaDesign, IsWornButNotListedWhenItCannotBeWritten) {
    start("WearSleep");
    // A plain file takes the name of the folder, so no folder for the design can be made below it
    // and saving fails.
    ASSERT_TRUE(files::write(dataFolder::path() / "DrawClothes", "a file in the folder's place"));
    open("design");
    logger::setEnabled(true);
    tap("body1");
    click("tick");
    EXPECT_TRUE(wornPaint("pyjama/body1"));
    EXPECT_TRUE(sees("next"));
    // The design is worn and the way on is open, but its name is not stored, as there would be
    // nothing on disk to load later.
    EXPECT_EQ(settings::getString(settingsKey()), "");
    EXPECT_THAT(logger::recent(), Contains(testing::HasSubstr("cannot write")));
}

} // namespace
} // namespace nursery
