#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "foundations/config/enums.h"

namespace nursery {

/// One request that a baby can make.
struct ConfigBabyOrderInfo {
    /// The scene that fulfils it.
    Config::GAME_SCENE nameScene{};
    /// A `Config::GAME_TYPE` value; 0 for the mini games.
    int id = 0;
    /// The babies that never get it.
    std::vector<Config::BABY_TYPE> typeNotSupport;
    /// In the baby's bubble (about 80 pixels across), and as the menu's button (about 190).
    Sprite icon, iconButton;

    bool suits(Config::BABY_TYPE baby) const;
};

/// The request list. The hub and the scenes that suggest a next activity cut it by position, so its order matters.
struct ConfigBabyOrder {
    /// The list of a record, which lasts for the run.
    static const ConfigBabyOrder& load(std::string_view path = "Data/ConfigBabyOrder");

    std::vector<ConfigBabyOrderInfo> listConfigBabyOrders;
};

} // namespace nursery
