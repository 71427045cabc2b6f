/*
 * Looks up names for the readers of a rig, hands out indices for attachments and reaches, and
 * keeps the count of work that the readers share.
 */
#include "engine/skeleton/reading/draft.h"

#include <fmt/core.h>

#include <algorithm>

namespace nursery::rigs {

int Draft::bone(std::string_view name, const Place& place) const {
    const auto found = rig.boneIndices.find(name);
    if (found == rig.boneIndices.end()) place.fail(fmt::format("unknown bone \"{}\"", name));
    return found->second;
}

int Draft::slot(std::string_view name, const Place& place) const {
    const auto found = rig.slotIndices.find(name);
    if (found == rig.slotIndices.end()) place.fail(fmt::format("unknown slot \"{}\"", name));
    return found->second;
}

int Draft::attachment(const std::string& name) {
    // The size before adding is the position that a new name takes in attachmentNames.
    const auto [entry, isNew] = attachmentIndices_.try_emplace(name, int(rig.attachmentNames.size()));
    if (isNew) rig.attachmentNames.push_back(name);
    return entry->second;
}

void Draft::spend(std::size_t work) {
    constexpr std::size_t mostWork = 12'000'000;
    // The count is never lowered, so past the limit each further call fails as well, even after
    // attempt has caught the first failure.
    work_ += work;
    if (work_ > mostWork) files.front().fail("the rig is too large");
}

int Draft::reach(Reach reach) {
    // The search below is linear, so its length counts as work.
    spend(rig.reaches.size());
    const auto index = std::find(rig.reaches.begin(), rig.reaches.end(), reach) - rig.reaches.begin();
    // If nothing was found, index equals the old size, which is where the new reach goes.
    if (index == std::ssize(rig.reaches)) rig.reaches.push_back(reach);
    return int(index);
}

} // namespace nursery::rigs
