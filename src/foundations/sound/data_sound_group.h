#pragma once

#include <string>
#include <vector>

#include "engine/audio/clip.h"
#include "foundations/sound/audio_type.h"

namespace nursery {

/// One entry of a sound table.
struct DataSoundInfo {
    Clip audioClip;
    AudioType type{};
};

/// A sound table: the clips in the resource folder "Sounds/<name>" that are named after an `AudioType`.
struct DataSoundGroup {
    static DataSoundGroup load(const std::string& name);

    std::string name;
    /// In the order of their types.
    std::vector<DataSoundInfo> list;

    /// A sound that the table lacks is a fault, and the table's first clip stands in for it.
    Clip FindClip(AudioType type) const;
};

} // namespace nursery
