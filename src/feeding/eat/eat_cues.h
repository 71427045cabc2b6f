#pragma once

#include "foundations/sound/sound_manager.h"

namespace nursery {
class Node;
}

/// What the scenes of a meal share: their sounds, their hints and the ways to be noticed.
namespace nursery::eat {

inline constexpr const char* soundTable = "Eat";

inline void play(AudioType sound) {
    SoundManager::Ins().PlaySound(sound, soundTable);
}

/// `replaces` cuts short the sound that is playing; otherwise the new one gives way to it.
inline void playOnce(AudioType sound, bool replaces = false) {
    SoundManager::Ins().PlaySoundOneTime(sound, soundTable, replaces);
}

inline void loop(AudioType sound) {
    SoundManager::Ins().PlaySound(sound, soundTable, true);
}

void hideHint();

/// The fruit that is cut and served. "1", which is read while none has been chosen, stands for the avocado.
std::string chosenFruit();

/// Has a prop that waits to be picked up squash and stretch, each time a little differently.
void startWobble(Node& prop);
void stopWobble(Node& prop);

} // namespace nursery::eat
