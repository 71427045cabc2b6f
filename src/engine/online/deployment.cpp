/*
 * Fills the run's deployment from a JSON file of flat keys. The file is read and parsed in full
 * before the run's copy is assigned, so a failure leaves that copy as it was. Parsing is strict:
 * an unknown key or a value of the wrong type ends it with an exception, which open passes on with
 * the file's name in front.
 */
#include "engine/online/deployment.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/json_fwd.h"

namespace nursery::deployment {
namespace {

Deployment parse(const Json& json) {
    if (!json.is_object()) throw std::runtime_error("not a JSON object");
    Deployment result;
    // Maps each key to the field of the local result that it fills. A new text field needs a line
    // here, or its key is refused as unknown.
    const std::map<std::string, std::string*> texts = {
        {"applicationId", &result.applicationId},
        {"remoteConfigAddress", &result.remoteConfigAddress},
        {"companyLink", &result.links.company},
        {"socialLink", &result.links.social},
        {"iosStoreLink", &result.links.iosStore},
        {"androidStoreLink", &result.links.androidStore},
        {"shareTitle", &result.share.title},
        {"shareText", &result.share.text},
        {"shareLink", &result.share.link},
        {"promotionVersionAddress", &result.promotions.versionAddress},
        {"promotionArchiveAddress", &result.promotions.archiveAddress},
        {"promotionStorePage", &result.promotions.storePage},
        {"promotionDeveloperPage", &result.promotions.developerPage},
        {"adsAppId", &result.ads.appId},
        {"adsInterstitialUnit", &result.ads.interstitialUnit},
        {"adsRewardedVideoUnit", &result.ads.rewardedVideoUnit},
    };
    for (const auto& [key, value] : json.items()) {
        // The one key that holds a list. A value that is not a list of texts makes the JSON
        // library throw, and open catches that too.
        if (key == "adsTestDevices")
            value.get_to(result.ads.testDevices);
        else if (texts.contains(key) && value.is_string())
            value.get_to(*texts.at(key));
        else
            throw std::runtime_error(fmt::format("\"{}\" is not a known key with a text", key));
    }
    return result;
}

} // namespace

void open(const std::filesystem::path& file) {
    if (file.empty()) return;
    try {
        const auto text = files::read(file);
        if (!text) throw std::runtime_error("cannot be read");
        // A file of nothing but white space counts as a deployment with nothing set; the JSON
        // parser would refuse it.
        const bool isBlank = text->find_first_not_of(" \t\r\n") == std::string::npos;
        current() = isBlank ? Deployment() : parse(Json::parse(*text));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

Deployment& current() {
    return perRun<Deployment>();
}

} // namespace nursery::deployment
