#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nursery {

/// The addresses, links and ids of one publication of the game; see docs/deployment.md. What is not set is empty,
/// and with nothing set the game opens no socket.
struct Deployment {
    std::string applicationId;
    std::string remoteConfigAddress;

    struct Links {
        std::string company;                        ///< With its scheme.
        std::string social, iosStore, androidStore; ///< Without a scheme, as they are shown.
    } links;

    struct Share {
        std::string title, text, link;
    } share;

    struct Promotions {
        std::string versionAddress, archiveAddress;
        std::string storePage; ///< "{id}" stands for a game's package id.
        std::string developerPage;
    } promotions;

    struct Ads {
        std::string appId, interstitialUnit, rewardedVideoUnit;
        std::vector<std::string> testDevices;
    } ads;
};

namespace deployment {

/// Reads the deployment of the current run, which must have begun; an empty path leaves it empty.
/// Throws std::runtime_error naming the file when it is absent or malformed.
void open(const std::filesystem::path& file);

/// The run's deployment.
Deployment& current();

} // namespace deployment
} // namespace nursery
