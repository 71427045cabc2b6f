#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/device.h"
#include "engine/storage/files.h"
#include "foundations/sound/sound_manager.h"
#include "support/temporary_folder.h"
#include "support/walkthrough.h"

namespace nursery {
namespace {

using namespace std::chrono_literals;
namespace device = audio::device;

/// The game with a sound device that writes what it would play into a file.
class SoundDevice : public Walkthrough {
protected:
    void SetUp() override {
        start("Home");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        ASSERT_TRUE(audio::openDevice());
    }

    void TearDown() override { audio::closeDevice(); }

    /// Waits in real time, for the device and its workers.
    static bool eventually(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 2min;
        for (; !done(); device::advance()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    /// Whether the device plays nothing but zeros in a stretch that it has yet to mix.
    bool isSilent() {
        constexpr std::size_t inFlight = 1 << 15, stretch = 1 << 16;
        const std::size_t from = std::filesystem::file_size(file) + inFlight;
        EXPECT_TRUE(eventually([&] { return std::filesystem::file_size(file) > from + stretch; }));
        return files::read(file).value().substr(from, stretch) == std::string(stretch, '\0');
    }

    TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "output.raw";
};

TEST_F(SoundDevice, EachSwitchSilencesItsOwnGroupAlsoInMidPlay) {
    SoundManager& sound = SoundManager::Ins();
    const auto switchTo = [&](bool effects, bool music) {
        sound.SetVolSound(effects ? SoundManager::volumeOn : SoundManager::volumeOff);
        sound.SetVolMusic(music ? SoundManager::volumeOn : SoundManager::volumeOff);
        game().step();
    };
    const auto isHeard = [&] { return eventually([&] { return !isSilent(); }); };

    sound.PlayMusicMain();
    wait(3);
    switchTo(false, true);
    EXPECT_TRUE(isHeard());

    sound.PlaySound(AudioType::Shower_water_up, "Shower", true);
    switchTo(true, false);
    EXPECT_TRUE(isHeard());

    // The title's greeting is over by the game's clock, which runs ahead here, and has to ring out.
    switchTo(false, false);
    EXPECT_TRUE(eventually([&] { return isSilent(); }));
    sound.PlayMusicGamePlay();
    wait(2);
    sound.PlaySound(AudioType::Shower_hair_complete, "Shower");
    sound.PlaySoundCommom(AudioType::DataSoundCommom_open_popup);
    EXPECT_TRUE(isSilent());

    switchTo(true, true);
    EXPECT_TRUE(isHeard());
    game().engine().setPaused(true);
    EXPECT_TRUE(isSilent());
}

TEST_F(SoundDevice, ALongClipIsDecodedBesideTheFrameAndThenStartsUnlessItWasStopped) {
    const std::string lullaby = "Sounds/Sleep/Sleep_MusicPlay";
    const auto stopped = device::play(lullaby, true, false, 1), kept = device::play(lullaby, true, false, 1);
    EXPECT_FALSE(device::isSounding(kept));
    device::stop(stopped);
    EXPECT_TRUE(eventually([&] { return device::isSounding(kept); }));
    EXPECT_FALSE(device::isSounding(stopped));
    EXPECT_TRUE(device::isSounding(device::play(lullaby, true, false, 1)));
}

} // namespace
} // namespace nursery
