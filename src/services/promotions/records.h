#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/json_fwd.h"

namespace nursery {

/// The taps on one game's link since it was last seen installed.
struct AppLog {
    std::string appName;
    int clickCount = 0;
    bool installed = false;
};

/// The stored log of taps on the promoted games' links.
struct ActivityLog {
    std::vector<AppLog> appLogs;

    /// An unreadable text counts as an empty log.
    static ActivityLog parse(std::string_view text);
    std::string toJson() const;
    AppLog* find(std::string_view appName);
};

namespace com::zandle::utils::crosspromotion {

/// One promoted game.
struct ItemPromotionalWall {
    std::string Name, Anim, DownloadLink;
    int StartWeight = 0;
};

/// How many games the wall takes, and what shows and taps subtract from their weights.
struct CrossPromotionConfig {
    int NumberOfShownItems = 5;
    int ShowWeightToReduce = -1;
    int ClickWeightToReduce = -30;
    int ConsecutiveShowTimeToMassReduce = 30;
    int ConsecutiveShowWeightToReduce = -30;

    /// Nothing unless all five numbers are there.
    static std::optional<CrossPromotionConfig> parse(const Json& config);
};

/// The list of promoted games.
struct MoreGame {
    std::vector<ItemPromotionalWall> ItemPromotionalWalls;
    std::optional<crosspromotion::CrossPromotionConfig> CrossPromotionConfig;
};

/// The stored weight of one game.
struct CrossPromotionWeight {
    std::string GameName;
    int Weight = 0;
    int ConsecutiveShownTime = 0;
};

/// An unreadable text counts as an empty list.
std::vector<CrossPromotionWeight> parseWeights(std::string_view text);
std::string toJson(const std::vector<CrossPromotionWeight>& weights);

/// The record of a game object of the list file, with its link from the deployment's patterns. Nothing when a
/// required key is absent, a number is not one, or "anim" is not a plain folder name.
std::optional<ItemPromotionalWall> toItemPromotionWall(const Json& item);

/// A sum that stops at the ends of the range, as the numbers come from outside.
int clampedSum(long long a, long long b);

} // namespace com::zandle::utils::crosspromotion

namespace crosspromotion = com::zandle::utils::crosspromotion;

} // namespace nursery
