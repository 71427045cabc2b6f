#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "foundations/config/enums.h"

namespace nursery {

/// One item of a group.
struct DataItemGroupInfo {
    /// What is stored, and what names the item's skins and sprites.
    std::string id;
    /// A resource path: groups last for the run, and a held sprite would keep its sheet loaded in every scene.
    std::string icon;
};

/// A group of items of which the player chooses one: the bibs, the cakes, the boy's shirts.
struct DataItemGroup {
    /// The id of the "none" cell; stored for clothes, it means that nothing of the group is worn.
    static constexpr const char* noneId = "-1";

    /// The group of a record, which lasts for the run. A missing or malformed one is a fault and has no items.
    static const DataItemGroup& load(std::string_view path);
    /// The first group of this type in "Data/DataItemGroups"; without one, a fault and a group with no items.
    static const DataItemGroup& of(Config::ITEM_TYPE type);

    Config::ITEM_TYPE type{};
    /// Cells fit their icons by width instead of height.
    bool isScaleFollowX = false;
    /// The group's first ids; the first of them is chosen until the player chooses.
    std::vector<std::string> unlockedDefault;
    /// Where the dressing scene puts the group's button; (0, 0) leaves it where it is.
    Vec2 posUI{0};
    bool hasNone = false;
    Sprite iconNone;
    std::vector<DataItemGroupInfo> items;
    int indexStart = 1;

    /// Null for an id that the group does not hold.
    const DataItemGroupInfo* find(std::string_view id) const;
    std::vector<std::string> ids() const;
    /// The stored choice, or the first item's id if the group no longer offers that.
    std::string chosenId(const std::string& suffix = {}) const;
};

/// The groups that have a picker or a stored item list.
struct DataItemGroups {
    /// Those that the record "Data/DataItemGroups" names.
    static const DataItemGroups& load();

    std::vector<const DataItemGroup*> groups;
};

} // namespace nursery
