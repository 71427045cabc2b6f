/*
 * Turns a downloaded or built-in JSON list into the games to promote, and reports when they are
 * shown, tapped and installed. `GetMoreGameDetails` refuses bad entries, leaves out installed
 * games and sorts the rest by weight. Taps are counted per game in `activityLog`, which is read
 * from the settings on enable and written back after a change. A later reading of the list turns
 * such a count into an install report once the game is found on the device.
 */
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/online/device.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/foreign_json.h"
#include "engine/storage/settings.h"
#include "services/analytics/zandle_analytics.h"
#include "services/promotions/cross_promotion_manager.h"
#include "services/promotions/cross_promotion_weight_manager.h"
#include "services/promotions/utils.h"

namespace nursery::com::zandle::utils::crosspromotion {
namespace {

void report(const std::string& event, const std::vector<AnalyticsParam>& parameters = {}) {
    if (const auto service = ZandleAnalytics::GetInstance()) service->LogEvent(event, parameters);
}

bool hasItems(const Json& list) {
    // The order of the tests matters: `[]` on a const Json must not be given a missing key, so
    // `contains` goes first. It is also false for anything that is not an object.
    return list.contains("English") && list["English"].contains("items") && list["English"]["items"].is_array();
}

void openStorePage(const std::string& link) {
    if (Utils::CheckIfInternet())
        device::openLink(link);
    else
        logger::debug("No internet connection.");
}

} // namespace

void CrossPromotionManager::onEnable() {
    activityLog = ActivityLog::parse(settings::getString(ActivityLogFile));
}

void CrossPromotionManager::onDisable() {
    saveActivityLog();
}

void CrossPromotionManager::saveActivityLog() const {
    settings::setString(ActivityLogFile, activityLog.toJson());
}

std::string CrossPromotionManager::downloadFolder() {
    return dataFolder::path().string() + moreGamesFolderPath;
}

std::optional<MoreGame> CrossPromotionManager::GetMoreGameDetails() {
    const std::string file = downloadFolder() + moreGameConfigFile;
    // The file's existence alone decides, so the built-in list is not tried when a downloaded one
    // cannot be read. The panel uses the same flag to choose between built-in prefabs and
    // downloaded characters.
    _isLoadDefault = !files::exists(file);
    const Json list =
        parseForeignJson(_isLoadDefault ? defaultMoreGameTextAsset : Utils::LoadTextAssetFromFile(file).value_or(""));

    MoreGame moregame;
    if (list.contains("config")) moregame.CrossPromotionConfig = CrossPromotionConfig::parse(list["config"]);
    // A list without "config" is accepted and leaves the configuration empty, but a "config" that
    // fails to parse makes the whole list invalid.
    if (!hasItems(list) || (list.contains("config") && !moregame.CrossPromotionConfig)) {
        logger::error("Invalid JSON file");
        return std::nullopt;
    }

    auto& listed = moregame.ItemPromotionalWalls;
    for (const Json& item : list["English"]["items"]) {
        const auto game = toItemPromotionWall(item);
        if (!game)
            logger::error("A promoted game was refused: {}", toJsonLine(item));
        else if (!checkInstalled(game->Name, item["downloadAndroid"].get<std::string>()))
            listed.push_back(*game);
    }

    auto& weights = *CrossPromotionWeightManager::Instance;
    // Must come before the sort, which asks this object for the weights of the listed games.
    weights.Init(moregame);
    // Stable, so games of equal weight keep their order in the list: A, B and C with weights 2, 5
    // and 2 become B, A, C.
    std::stable_sort(listed.begin(), listed.end(), [&weights](const auto& first, const auto& second) {
        return weights.GetWeight(first.Name) > weights.GetWeight(second.Name);
    });
    return moregame;
}

// A query that throws counts as not installed, so the game stays on the wall.
bool CrossPromotionManager::checkInstalled(const std::string& gameName, const std::string& packageId) {
    try {
        if (!device::isInstalled(packageId)) return false;
    } catch (const std::exception& error) {
        logger::debug("*********************{}", error.what());
        return false;
    }
    if (AppLog* app = activityLog.find(gameName); app && app->clickCount > 0) {
        // `exchange` hands the count over and zeroes it in one step: an install after 3 taps is
        // reported once with 3, and the next reading finds 0 and reports nothing.
        HandleInstallAfterClick(gameName, std::exchange(app->clickCount, 0));
        saveActivityLog();
    }
    return true;
}

void CrossPromotionManager::HandleShowGame(const std::string& gameName) {
    CrossPromotionWeightManager::Instance->ShowGame(gameName);
    report(gameName + "_MG_SHOW");
}

void CrossPromotionManager::HandleClickGame(const std::string& gameName) {
    CrossPromotionWeightManager::Instance->ClickGame(gameName);
    report(gameName + "_MG_CLICK");
}

void CrossPromotionManager::HandleInstallAfterClick(const std::string& gameName, int clickCount) {
    report(gameName + "_MG_INSTALL", {{"lickCount", clickCount}, {"fromApp", device::applicationId()}});
}

void CrossPromotionManager::UpdateButtonLitener(const std::string& gameName, const std::string& link) {
    // Nobody should solve the gate for a page that the deployment does not name.
    BtnLink->node().setActive(!link.empty());
    // All games share this button, so the handler of the previous one has to go; otherwise a tap
    // would count for both games and ask for both links.
    BtnLink->onClick.clear();
    BtnLink->onClick.add(this, [this, gameName, link] {
        // Counted before the gate goes up, so a tap is recorded even if the parent's answer is
        // wrong.
        HandleClickGame(gameName);
        AddClickedApp(gameName);
        // The carousel goes on behind the gate; the link stays that of the game that was tapped.
        askParent([link] { openStorePage(link); });
    });
}

void CrossPromotionManager::AddClickedApp(const std::string& gameName) {
    if (AppLog* app = activityLog.find(gameName))
        app->clickCount = clampedSum(app->clickCount, 1);
    else
        activityLog.appLogs.push_back({gameName, 1});
    // The install is noticed only at a later reading of the list, perhaps in another run, so the
    // count is stored now and does not wait for `onDisable`.
    saveActivityLog();
    settings::saveSoon();
}

} // namespace nursery::com::zandle::utils::crosspromotion
