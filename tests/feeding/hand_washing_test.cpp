#include "feeding/hand_washing/hand_washing_scene.h"
#include "foundations/config/config.h"
#include "foundations/sound/sound_manager.h"
#include "support/walkthrough.h"

namespace nursery {
namespace {

class HandWashing : public BabyWalkthrough {
protected:
    /// One sloppy stroke over both hands, at a height in the world.
    void stroke(float y, bool rightward) {
        moveTo(pixelOf({rightward ? -3.2f : 3.2f, y}), 0.15f);
        moveTo(pixelOf({rightward ? 3.2f : -3.2f, y + 0.1f}), 0.5f);
    }

    void soapHands() {
        waitFor("soap");
        wait(0.8f);
        shot("wash_1_dirty");
        press("soap");
        stroke(-0.8f, true);
        wait(0.6f);
        shot("wash_2_soaping");
        release();
        wait(1);
        EXPECT_FALSE(sees("tap"));
        press("soap");
        stroke(-2.2f, true);
        release();
        waitFor("tap");
        shot("wash_3_foamy");
    }

    void rinse() {
        tap("tap");
        wait(1.5f);
        shot("wash_4_rinsing");
        tap("tap");
        waitFor("towel");
        wait(0.4f);
        shot("wash_5_wet");
    }

    void dry() {
        rub("towel", pixelOf({-1.8f, -1.6f}), 4);
        shot("wash_6_one_dry");
        EXPECT_EQ(the<Eat_HandWashingScene>().handAnimation->slot("L_wet").color.a, 0);
        EXPECT_FALSE(heard("Eat_handwashing_lautay_finished"));
        // Unlike the soap, the towel stops asking to be taken once it has been held.
        wait(0.6f);
        EXPECT_EQ(the<Eat_HandWashingScene>().khanlauTay->iconWiper->node().scale, Vec2(1));
        // A child scrubs on for a while after the hands are dry; they are dried once.
        int rubbedOn = 0;
        rub("towel", pixelOf({1.8f, -1.6f}),
            [&] { return heard("Eat_handwashing_lautay_finished") && ++rubbedOn > 40; }, {150, 60});
        waitFor("finish");
        EXPECT_EQ(timesHeard("Eat_handwashing_lautay_finished"), 1);
        EXPECT_EQ(timesHeard("Eat_finished"), 1);
        shot("wash_7_clean");
    }
};
FOR_EVERY_BABY(HandWashing);

TEST_P(HandWashing, SoapWaterAndTowelLeadToTheTable) {
    start("Eat_HandWashing");
    soapHands();
    EXPECT_TRUE(heard("Eat_handwashing_soap"));
    rinse();
    EXPECT_TRUE(World::current().find<Eat_HandWashing_ItemSoap>() == nullptr);
    dry();
    // The older ones press the button just as it would press itself, the younger ones leave it to the button.
    const SceneLoads loads("Eat2");
    if (!Config::isOneYearOld()) {
        wait(2.7f);
        tap("finish");
    }
    waitForScene("Eat2", 5);
    wait(3);
    EXPECT_EQ(loads.count(), 1);
}

class HandWashingWayOut : public HandWashing {};
FOR_BABIES(HandWashingWayOut, girl_3y);

TEST_P(HandWashingWayOut, BackStopsTheWaterAndCallsOffTheAutomaticFinish) {
    start("Eat_HandWashing");
    soapHands();
    tap("tap");
    wait(1);
    tap("back");
    waitForScene("Menu");
    EXPECT_FALSE(SoundManager::Ins().sourceSoundLoop->isPlaying());

    restart();
    soapHands();
    rinse();
    dry();
    wait(2.3f);
    tap("back");
    waitForScene("Menu");
    wait(3);
    EXPECT_EQ(Config::loadingGame_NextScene, "Menu");
}

} // namespace
} // namespace nursery
