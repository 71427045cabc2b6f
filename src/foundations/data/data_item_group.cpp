/*
 * Reads item groups and the list that names them, each through the record cache, so pointers
 * between them can be kept. A lookup by type goes through that list, and the player's choice is
 * then checked against the items of the group found.
 */
#include "foundations/data/data_item_group.h"

#include "foundations/config/config.h"
#include "foundations/data/record_cache.h"

namespace nursery {
namespace {

void readGroup(const Json& record, DataItemGroup& group) {
    group.type = parseEnum<Config::ITEM_TYPE>(record.at("type").get<std::string>());
    group.isScaleFollowX = record.value("isScaleFollowX", false);
    group.unlockedDefault = record.value("unlockedDefault", std::vector<std::string>());
    if (record.contains("posUI")) group.posUI = {record["posUI"].at(0), record["posUI"].at(1)};
    group.hasNone = record.value("hasNone", false);
    if (group.hasNone) group.iconNone = Sprite::load(record.value("iconNone", "Picker/none"));
    group.indexStart = record.value("indexStart", group.indexStart);
    // Items are read last: if one lacks its id or icon, the exception ends the reading, but the
    // fields above and the earlier items remain.
    for (const Json& item : record.at("items")) group.items.push_back({item.at("id"), item.at("icon")});
}

void readGroups(const Json& record, DataItemGroups& all) {
    for (const std::string path : record.at("groups")) all.groups.push_back(&DataItemGroup::load(path));
}

} // namespace

const DataItemGroup& DataItemGroup::load(std::string_view path) {
    return cachedRecord(path, readGroup);
}

const DataItemGroup& DataItemGroup::of(Config::ITEM_TYPE type) {
    // A group whose record gave no items is passed over, so a later one of the same type can still
    // answer.
    for (const DataItemGroup* group : DataItemGroups::load().groups)
        if (group->type == type && !group->items.empty()) return *group;
    faults::missing("item group", nameOf(type));
    // The substitute lives in a per-run map because callers get a reference; asking again for the
    // type gives the same object.
    DataItemGroup& empty = perRun<std::map<Config::ITEM_TYPE, DataItemGroup>>()[type];
    empty.type = type;
    return empty;
}

const DataItemGroupInfo* DataItemGroup::find(std::string_view id) const {
    for (const DataItemGroupInfo& item : items)
        if (item.id == id) return &item;
    return nullptr;
}

std::vector<std::string> DataItemGroup::ids() const {
    std::vector<std::string> ids;
    ids.reserve(items.size());
    for (const DataItemGroupInfo& item : items) ids.push_back(item.id);
    return ids;
}

std::string DataItemGroup::chosenId(const std::string& suffix) const {
    const std::string stored = Config::GetCurrItemType(type, suffix);
    // The "none" id is no item, so find() misses it and it counts only where the group has a none
    // cell.
    const bool isOffered = find(stored) || (hasNone && stored == noneId);
    return isOffered || items.empty() ? stored : items.front().id;
}

const DataItemGroups& DataItemGroups::load() {
    return cachedRecord("Data/DataItemGroups", readGroups);
}

} // namespace nursery
