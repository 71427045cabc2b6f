#pragma once

#include <string>
#include <vector>

#include "foundations/sound/audio_type.h"

namespace nursery {

/// How the baby answers one toy.
struct DataInSiteScene {
    int id = 0;
    /// A clip of the baby; empty for none.
    std::string animName;
    /// Of both the clip and the sound.
    bool isLoop = false;
    AudioType audioType{};
};

/// The answers to all the toys of the play room.
struct DataInSiteScenes {
    std::vector<DataInSiteScene> data;

    /// The first record stands in for an unknown id.
    const DataInSiteScene& FindItem(int id) const;
};

} // namespace nursery
