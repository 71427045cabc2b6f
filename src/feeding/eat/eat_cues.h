#pragma once

#include "foundations/sound/sound_manager.h"

namespace nursery {
class Node;
}

/// What the props and the baby at the table do to be noticed.
namespace nursery::eat {

inline constexpr const char* soundTable = "Eat";

inline void play(AudioType sound) {
    SoundManager::Ins().PlaySound(sound, soundTable);
}

inline void loop(AudioType sound) {
    SoundManager::Ins().PlaySound(sound, soundTable, true);
}

/// Has a prop that waits to be picked up squash and stretch, each time a little differently.
void startWobble(Node& prop);
void stopWobble(Node& prop);

} // namespace nursery::eat
