/*
 * Plays through the game by tapping its buttons, going from the hub into each activity and back,
 * for two runs of the program. After every return it checks that the activity left no slowed time,
 * looping sound or lowered music behind.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "foundations/config/config.h"
#include "foundations/data/config_baby_order.h"
#include "foundations/sound/sound_manager.h"
#include "support/walkthrough.h"

namespace nursery {
namespace {

/// The game as one: what each scene hands over to the next.
class Journey : public BabyWalkthrough {
protected:
    void expectAQuietHub(const std::string& after) {
        waitForScene("Menu");
        // The pause gives the music's fade time to finish; checked straight away, the volume could
        // still be below 1.
        wait(2);
        const SoundManager& sound = SoundManager::Ins();
        EXPECT_EQ(gameTime::scale(), 1) << after;
        EXPECT_FALSE(sound.sourceSoundLoop->isPlaying()) << after;
        EXPECT_TRUE(sound.sourceMusic->isPlaying()) << after;
        EXPECT_EQ(sound.sourceMusic->volume, 1) << after;
    }

    void visit(const std::string& activity) {
        // The order matters: the menu opens first, then the activity is chosen, and last the baby
        // who is to take part.
        for (const std::string& button : {std::string("menu"), activity, nameOf(GetParam())}) tap(button);
        waitForScene(activity);
        EXPECT_EQ(Config::currBabyType, GetParam()) << activity;
        wait(4);
        shot(activity);
        tap("back");
        expectAQuietHub(activity);
    }

    void visitMiniGame(const std::string& name) {
        for (const std::string& button : {std::string("menu"), std::string("MenuMiniGame"), name}) tap(button);
        waitForScene(name);
        wait(4);
        // Unlike the activities, a mini game asks for confirmation before it lets the player
        // leave.
        for (const char* button : {"back", "yes"}) tap(button);
        expectAQuietHub(name);
    }
};
FOR_BABIES(Journey, girl_1y, boy_3y);

TEST_P(Journey, LeadsFromStartUpIntoEveryActivityAndBackOnTwoDays) {
    // Without a preset baby, the one in play has to come from the taps in visit().
    options.baby.reset();
    start();
    for (int day = 1; day <= 2; ++day) {
        if (day > 1) restart();
        tap("play");
        expectAQuietHub("the title");
        for (const ConfigBabyOrderInfo& request : ConfigBabyOrder::load().listConfigBabyOrders)
            if (request.nameScene != Config::GAME_SCENE::MenuMiniGame && request.suits(GetParam()))
                visit(nameOf(request.nameScene));
        for (const char* name : {"MiniGame1", "MiniGame2", "MiniGame3", "MiniGame4"}) visitMiniGame(name);
    }
}

} // namespace
} // namespace nursery
