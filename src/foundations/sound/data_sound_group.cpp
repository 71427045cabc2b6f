/*
 * Builds a sound table from a resource folder and looks clips up in it. The last part of a clip's
 * path must be the name of an `AudioType`, or the clip is left out.
 */
#include "foundations/sound/data_sound_group.h"

#include <algorithm>

#include "engine/base/faults.h"
#include "engine/base/log.h"
#include "engine/storage/content.h"

namespace nursery {
namespace {

std::string folderOf(const std::string& table) {
    return "Sounds/" + table;
}

} // namespace

DataSoundGroup DataSoundGroup::load(const std::string& name) {
    DataSoundGroup table{name};
    for (const std::string& path : content::list(content::Kind::Clip, folderOf(name)))
        if (const auto type = findEnum<AudioType>(path.substr(path.rfind('/') + 1)))
            table.list.push_back({Clip::load(path), *type});
    // `FindClip` falls back on the front entry, so sorting makes that the lowest type present,
    // whatever order the folder is listed in.
    std::sort(table.list.begin(), table.list.end(), [](const auto& a, const auto& b) { return a.type < b.type; });
    return table;
}

Clip DataSoundGroup::FindClip(AudioType type) const {
    for (const DataSoundInfo& entry : list)
        if (entry.type == type) return entry.audioClip;
    logger::error("Not Found Clip={}", nameOf(type));
    faults::missing("clip", folderOf(name) + "/" + nameOf(type));
    return list.empty() ? Clip() : list.front().audioClip;
}

} // namespace nursery
