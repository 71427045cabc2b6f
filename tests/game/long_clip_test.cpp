/*
 * Plays one long clip on a real audio device and polls in real time, because decoding goes on
 * beside the frame and the game's clock does not drive it.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/device.h"
#include "support/walkthrough.h"

namespace nursery {
namespace {

using namespace std::chrono_literals;
namespace device = audio::device;

using LongClip = Walkthrough;

TEST_F(LongClip, IsDecodedBesideTheFrameAndThenStartsUnlessItWasStopped) {
    start("Home");
    // SDL reads the driver's name when audio opens, so this has to come first. The dummy driver
    // needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio::openDevice());
    const std::string lullaby = "Sounds/Sleep/Sleep_MusicPlay";

    const auto stopped = device::play(lullaby, false, false, 1), kept = device::play(lullaby, false, false, 1);
    EXPECT_FALSE(device::isSounding(kept));
    device::stop(stopped);
    // Gives up after 1000 tries of 10 ms, about 10 s. The device is advanced on each try so that a
    // clip whose decoding is done can start.
    for (int tries = 0; tries < 1000 && !device::isSounding(kept); ++tries) {
        std::this_thread::sleep_for(10ms);
        device::advance();
    }
    EXPECT_TRUE(device::isSounding(kept));
    EXPECT_FALSE(device::isSounding(stopped));
    EXPECT_TRUE(device::isSounding(device::play(lullaby, false, false, 1)));
    audio::closeDevice();
}

} // namespace
} // namespace nursery
