#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundations/config/enums.h"

namespace nursery {

/// Keeps the stored list of ids of each item group. Its creation gives every group a chosen item and the babies
/// their first outfits, so the game makes it before its first scene.
class ZLLockItemManager : public Component {
public:
    static constexpr const char* UNLOCKED_ITEM_LIST_KEY = "_unlocked_item_list_key";

    /// The one store, made on first use.
    static ZLLockItemManager& instance();

    /// What is stored in any other form than a JSON array counts as empty.
    std::vector<std::string> GetUnLockedItems(Config::ITEM_TYPE type) const;
    /// Adds the ids that the list lacks. The first becomes the chosen item if there is none.
    void UnlockListItem(Config::ITEM_TYPE type, const std::vector<std::string>& ids);
    void InitUnLockedItems();

    void onCreate() override;

private:
    static inline Ref<ZLLockItemManager> ins;
};

} // namespace nursery
