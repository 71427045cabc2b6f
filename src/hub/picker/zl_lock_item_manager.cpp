/*
 * Creating the manager fills each group's stored id list, gives a type without a choice its first
 * id, and then stores the babies' first outfits. The lists live in the settings as JSON arrays
 * under a key made from the type's name, and are read back from there on each call, with no copy
 * in memory. Repeating the setup adds no duplicates and leaves existing choices alone.
 */
#include "hub/picker/zl_lock_item_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "engine/storage/json_fwd.h"
#include "engine/storage/settings.h"
#include "foundations/config/config.h"
#include "foundations/data/data_item_group.h"

namespace nursery {
namespace {

using enum Config::BABY_TYPE;
using enum Config::ITEM_TYPE;

struct Garment {
    Config::BABY_TYPE baby;
    Config::ITEM_TYPE type;
    const char* id;
};

constexpr Garment firstOutfits[] = {
    {boy_3y, Wear_Boy3y_Shirt, "0"},
    {boy_3y, Wear_Boy3y_Trouser, "0"},
    {boy_3y, Wear_Boy3y_Clother, "-1"},
    {boy_3y, Wear_Boy3y_Shoe, "-1"},
    {boy_3y, Hairpin_Boy, "-1"},
    {girl_3y, Wear_Girl3y_Shirt, "-1"},
    {girl_3y, Wear_Girl3y_Clother, "0"},
    {girl_3y, Wear_Girl3y_Shoe, "-1"},
    {girl_3y, Hairpin_Girl, "-1"},
    {girl_1y, Wear_Girl1y_Shirt, "1"},
    {girl_1y, Wear_1y_Diaper, "0"},
    {girl_1y, Hairpin_Girl, "-1"},
    {girl_1y, Wear_1y_Sock, "-1"},
    {boy_1y, Wear_Boy1y_Shirt, "1"},
    {boy_1y, Wear_1y_Diaper, "0"},
    {boy_1y, Hairpin_Boy, "-1"},
    {boy_1y, Wear_1y_Sock, "-1"},
    // Left unset, this would read as "1", and she would wear trousers under her dress.
    {girl_3y, Wear_Girl3y_Trouser, "-1"},
};

void storeFirstOutfits() {
    // One key stands for the whole table: once it exists, no row is written, so the player's later
    // choices survive. A row added to the table therefore does not reach a save that already has
    // this key.
    if (Config::CheckHasKey_ItemType(Wear_Boy3y_Shirt, nameOf(boy_3y))) return;
    for (const Garment& garment : firstOutfits) Config::SetCurrItemType(garment.type, garment.id, nameOf(garment.baby));
}

std::string listKey(Config::ITEM_TYPE type) {
    return nameOf(type) + ZLLockItemManager::UNLOCKED_ITEM_LIST_KEY;
}

} // namespace

ZLLockItemManager& ZLLockItemManager::instance() {
    // `onCreate` sets `ins`, and must have run by the time `add` returns, as the next line
    // dereferences it.
    if (!ins) World::current().persistentRoot().addChild("ZLLockItemManager").add<ZLLockItemManager>();
    return *ins;
}

void ZLLockItemManager::onCreate() {
    // A second manager removes its own node before it touches the stored data.
    if (ins) return node().destroy();
    ins = this;
    node().keepAcrossScenes();
    InitUnLockedItems();
    storeFirstOutfits();
}

void ZLLockItemManager::InitUnLockedItems() {
    for (const DataItemGroup* group : DataItemGroups::load().groups) {
        // The defaults go first because the first id of the first non-empty list becomes the
        // choice where none is stored.
        UnlockListItem(group->type, group->unlockedDefault);
        UnlockListItem(group->type, group->ids());
    }
}

std::vector<std::string> ZLLockItemManager::GetUnLockedItems(Config::ITEM_TYPE type) const {
    // With exceptions turned off, text that does not parse gives a discarded value, which is no
    // array and so yields an empty list.
    const Json stored = Json::parse(settings::getString(listKey(type)), nullptr, false);
    std::vector<std::string> ids;
    if (stored.is_array())
        for (const Json& id : stored) ids.push_back(id.is_string() ? id.get<std::string>() : id.dump());
    return ids;
}

void ZLLockItemManager::UnlockListItem(Config::ITEM_TYPE type, const std::vector<std::string>& ids) {
    // Also guards `front()` below, which needs at least one id.
    if (ids.empty()) return;
    if (!Config::CheckHasKey_ItemType(type)) Config::SetCurrItemType(type, ids.front());
    std::vector<std::string> list = GetUnLockedItems(type);
    // New ids go to the end and the stored order is kept: "0", "1" with "1", "2" added becomes
    // "0", "1", "2".
    for (const std::string& id : ids)
        if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
    settings::setString(listKey(type), Json(list).dump());
    settings::saveSoon();
}

} // namespace nursery
