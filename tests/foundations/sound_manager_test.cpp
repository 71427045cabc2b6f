/*
 * Plays through the one sound manager and reads the outcome from its audio sources, the group
 * volumes, the sounds heard and the recorded faults. Since changes of music take time, the tests
 * check both before and after the moment of change.
 */
#include "foundations/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "foundations/sound/auto_play_sound.h"
#include "support/stage.h"

namespace nursery {
namespace {

using enum AudioType;

class Sounds : public Stage {
protected:
    static SoundManager& sound() { return SoundManager::Ins(); }
};

TEST_F(Sounds, MusicChangesAfterAFadeAndRepeatsNoTrackWithinACycle) {
    open();
    std::vector<std::string> tracks;
    for (int i = 0; i < 3; ++i) {
        const Clip before = sound().sourceMusic->clip;
        sound().PlayMusicMain(0.8f);
        // The old clip must last through 0.9 s, and the new one must play at its full volume by
        // 1.1 s.
        wait(0.9f);
        EXPECT_EQ(sound().sourceMusic->clip, before);
        wait(0.2f);
        EXPECT_EQ(sound().sourceMusic->volume, 0.8f);
        tracks.push_back(sound().sourceMusic->clip.path);
    }
    EXPECT_THAT(tracks, testing::UnorderedElementsAre("Music/MenuScene/5", "Music/MenuScene/6", "Music/MenuScene/7"));

    // The stop comes while the change of music is still pending. The wait outlasts the 1.1 s of a
    // change, so music that came back afterwards would show in the volume.
    sound().PlayMusicGamePlay();
    sound().StopMusic();
    wait(1.5f);
    EXPECT_EQ(sound().sourceMusic->volume, 0);
}

TEST_F(Sounds, SwitchedOffSoundStaysOffFromTheFirstEffectOfTheNextRun) {
    open();
    sound().SetVolSound(SoundManager::volumeOff);
    restart();
    EXPECT_EQ(audio::groupVolume(sound().sourceSoundLoop->group), -80);
    EXPECT_EQ(audio::groupVolume(sound().sourceMusic->group), 1);
}

TEST_F(Sounds, AOneTimeSoundWaitsItsTurnUnlessItResets) {
    open();
    sound().PlaySound(DataSoundCommom_open_popup, "Common");
    // No time passes after the popup's sound starts, so the click finds it still playing and is
    // not heard. Passing true lets the click through at once.
    sound().PlaySoundOneTime(DataSoundCommom_click, "Common");
    EXPECT_FALSE(heard("DataSoundCommom_click"));
    sound().PlaySoundOneTime(DataSoundCommom_click, "Common", true);
    EXPECT_TRUE(heard("DataSoundCommom_click"));
}

TEST_F(Sounds, AMissingClipIsAFaultAndTheTablesFirstStandsIn) {
    open();
    sound().PlaySoundCommom(Sleep_Yawn);
    EXPECT_TRUE(heard("DataSoundCommom_click"));

    // A delayed sound is looked for in the table of the scene that asked for it.
    sound().PlaySound(Sleep_Yawn, 0.5f);
    // The scene changes before the 0.5 s are over, so a lookup by the scene open at that later
    // moment would name Wings in the fault.
    scenes::load("Wings");
    wait(1);
    EXPECT_THAT(takeFaults(), testing::ElementsAre(testing::HasSubstr("Sounds/Common/Sleep_Yawn"),
                                                   testing::HasSubstr("Sounds/Stage/Sleep_Yawn")));
}

TEST_F(Sounds, AnAutoPlaySoundFollowsItsNode) {
    open(
        [](Node& root) { root.addChild("tap").add<AutoPlaySound>(Clip::load("Sounds/Shower/Shower_water_up"), true); });
    for (const bool active : {true, false, true}) {
        root().find("tap")->setActive(active);
        wait(2);
        EXPECT_EQ(the<AutoPlaySound>().audioSource->isPlaying(), active);
    }
}

} // namespace
} // namespace nursery
