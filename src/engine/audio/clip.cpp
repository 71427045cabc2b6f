/*
 * Looks clips up in the content. `load` is `find` plus a recorded fault, and the length comes from
 * the entry, without decoding.
 */
#include "engine/audio/clip.h"

#include "engine/base/faults.h"
#include "engine/storage/content.h"

namespace nursery {

Clip Clip::load(std::string_view path) {
    Clip clip = find(path);
    if (!clip) faults::missing("clip", path);
    return clip;
}

Clip Clip::find(std::string_view path) {
    const content::ClipEntry* entry = content::findClip(path);
    return entry ? Clip{std::string(path), entry->seconds} : Clip{};
}

} // namespace nursery
