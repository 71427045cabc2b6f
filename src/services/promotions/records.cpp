/*
 * Translates between JSON text and the records of promoted games, their weights and the log of
 * taps. The parsers share two small readers that report a missing or unsuitable key instead of
 * throwing. A list with one bad entry is dropped whole, while a bad game object yields nothing for
 * itself alone. The keys written by the toJson functions have to match those that the parsers
 * read, or stored data would come back empty.
 */
#include "services/promotions/records.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "engine/online/deployment.h"
#include "engine/storage/files.h"
#include "engine/storage/foreign_json.h"

namespace nursery {
namespace {

// Each of these reads one key of an object, and is false when it is absent or of the wrong kind.

bool read(const Json& object, const char* key, std::string& text) {
    // The check for the key comes first because operator[] on a constant object requires that the
    // key exists. It is also false for a value that is not an object.
    if (!object.contains(key) || !object[key].is_string()) return false;
    object[key].get_to(text);
    return true;
}

/// A number may also be given as a text of digits.
bool read(const Json& object, const char* key, int& number) {
    if (!object.contains(key)) return false;
    const Json& value = object[key];
    // Both forms go through the same parser: 12 and "12" give 12, while true becomes the text
    // "true" and fails. A value that fails sets the number to 0; an absent key leaves it as it
    // was.
    const auto parsed = parseInt(value.is_string() ? value.get<std::string>() : toJsonLine(value));
    number = parsed.value_or(0);
    return parsed.has_value();
}

// Puts the encoded package id in place of the first mark, or at the end when there is none:
// "a/{id}/b" with x gives "a/x/b", and "a/" gives "a/x". An empty pattern stays empty, so that no
// link is made of the id alone.
std::string storePageOf(const std::string& packageId) {
    constexpr std::string_view mark = "{id}";
    std::string link = deployment::current().promotions.storePage;
    if (const auto at = link.find(mark); at != std::string::npos)
        return link.replace(at, mark.size(), percentEncoded(packageId));
    return link.empty() ? link : link + percentEncoded(packageId);
}

} // namespace

ActivityLog ActivityLog::parse(std::string_view text) {
    const Json json = parseForeignJson(text);
    if (!json.contains("appLogs")) return {};
    ActivityLog log;
    for (const Json& entry : json["appLogs"]) {
        AppLog& app = log.appLogs.emplace_back();
        // The name and the count are required, and one entry without them empties the log.
        if (!read(entry, "appName", app.appName) || !read(entry, "clickCount", app.clickCount)) return {};
        // Optional: an absent key, or any value other than a plain true, counts as not installed.
        app.installed = entry.contains("installed") && entry["installed"] == true;
    }
    return log;
}

std::string ActivityLog::toJson() const {
    Json entries = Json::array();
    for (const AppLog& app : appLogs)
        entries.push_back({{"appName", app.appName}, {"clickCount", app.clickCount}, {"installed", app.installed}});
    return toJsonLine({{"appLogs", entries}});
}

// The pointer is good until appLogs grows or is replaced; null means that the game has no entry.
AppLog* ActivityLog::find(std::string_view appName) {
    for (AppLog& app : appLogs)
        if (app.appName == appName) return &app;
    return nullptr;
}

namespace com::zandle::utils::crosspromotion {

std::optional<CrossPromotionConfig> CrossPromotionConfig::parse(const Json& config) {
    CrossPromotionConfig result;
    // Reading stops at the first key that fails, and the half-filled result is then thrown away,
    // so its defaults are never mixed with given numbers.
    const bool isWhole = read(config, "numberOfShownItems", result.NumberOfShownItems) &&
                         read(config, "showWeightToReduce", result.ShowWeightToReduce) &&
                         read(config, "clickWeightToReduce", result.ClickWeightToReduce) &&
                         read(config, "consecutiveShowTimeToMassReduce", result.ConsecutiveShowTimeToMassReduce) &&
                         read(config, "consecutiveShowWeightToReduce", result.ConsecutiveShowWeightToReduce);
    return isWhole ? std::optional(result) : std::nullopt;
}

std::vector<CrossPromotionWeight> parseWeights(std::string_view text) {
    const Json json = parseForeignJson(text);
    if (!json.is_array()) return {};
    std::vector<CrossPromotionWeight> weights;
    for (const Json& entry : json) {
        CrossPromotionWeight& weight = weights.emplace_back();
        if (!read(entry, "GameName", weight.GameName) || !read(entry, "Weight", weight.Weight) ||
            !read(entry, "ConsecutiveShownTime", weight.ConsecutiveShownTime))
            return {};
    }
    return weights;
}

std::string toJson(const std::vector<CrossPromotionWeight>& weights) {
    Json entries = Json::array();
    for (const CrossPromotionWeight& weight : weights)
        entries.push_back({{"GameName", weight.GameName},
                           {"Weight", weight.Weight},
                           {"ConsecutiveShownTime", weight.ConsecutiveShownTime}});
    return toJsonLine(entries);
}

std::optional<ItemPromotionalWall> toItemPromotionWall(const Json& item) {
    ItemPromotionalWall game;
    std::string packageId;
    if (!read(item, "name", game.Name) || !read(item, "anim", game.Anim) || !read(item, "downloadAndroid", packageId))
        return std::nullopt;
    // The name becomes a folder in a path when the character is loaded, so a name that is not
    // plain must not get through.
    if (!files::isPlainName(game.Anim)) return std::nullopt;
    // An absent start weight means 0, but one that is present and not a number rejects the game.
    if (item.contains("startWeight") && !read(item, "startWeight", game.StartWeight)) return std::nullopt;
    // The entry named "Icon" leads to the developer's page; its package id is still required above
    // but goes unused.
    game.DownloadLink = game.Name == "Icon" ? deployment::current().promotions.developerPage : storePageOf(packageId);
    return game;
}

// Adding as long long keeps the sum of two int values exact before it is cut: 2147483647 and 1
// give 2147483647 instead of wrapping round.
int clampedSum(long long a, long long b) {
    return int(std::clamp<long long>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace com::zandle::utils::crosspromotion
} // namespace nursery
