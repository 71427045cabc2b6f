#pragma once

#include "foundations/sound/sound_manager.h"

/// The effects of the play room's sound table.
namespace nursery::roomSounds {

inline constexpr const char* table = "PlayInSide";

/// Over whatever is playing.
inline void play(AudioType type) {
    SoundManager::Ins().PlaySound(type, table);
}

/// Only while no other effect is playing.
inline void playOnce(AudioType type) {
    SoundManager::Ins().PlaySoundOneTime(type, table);
}

/// In place of the effects that are playing, though not of the looping one.
inline void playInstead(AudioType type) {
    SoundManager::Ins().StopSound();
    SoundManager::Ins().PlaySoundOneTime(type, table, true);
}

inline void stopAll() {
    SoundManager::Ins().StopSound();
    SoundManager::Ins().StopSoundLoop();
}

} // namespace nursery::roomSounds
