/*
 * Checks how ads are requested, retried and reported, with the real network replaced by a
 * recording one. RecordingNetwork only stores each ad it is asked to load, and the test answers
 * later through reportLoaded or reportFailure. It has to be installed before startServices(), so
 * that the services find it when they start. The last two tests use the shipped provider and the
 * completion signal directly.
 */
#include "engine/online/deployment.h"
#include "services/ads/ads_manager.h"
#include "services/ads/zandle_advertising.h"
#include "services/service_run.h"
#include "support/frames.h"

namespace nursery {
namespace {

using AdsService = ServiceRun;

/// A network that keeps what it is asked, and leaves the answers to the test.
struct RecordingNetwork : ads::Provider {
    std::vector<std::string> setUps;
    std::map<std::string, int> loads;
    std::vector<Ref<ads::Ad>> waiting;
    ads::Request lastRequest;

    static RecordingNetwork& install() {
        deployment::current().ads = {"app", "interstitial", "video", {"tablet"}};
        // The ads module owns the provider from here on; the returned reference is good only until
        // another provider is set.
        ads::setProvider(std::make_unique<RecordingNetwork>());
        return static_cast<RecordingNetwork&>(ads::provider());
    }

    void initialize(const std::string& appId) override { setUps.push_back(appId); }
    void load(Ref<ads::Ad> ad, const std::string& unitId, const ads::Request& request) override {
        ++loads[unitId];
        waiting.push_back(ad);
        lastRequest = request;
    }
};

TEST_F(AdsService, FailedLoadsAreRetriedUpToTheirLimits) {
    auto& network = RecordingNetwork::install();
    startServices();
    stepFrames();
    for (int round = 0; round < 40; ++round)
        for (const auto& ad : std::exchange(network.waiting, {})) ad->reportFailure("no fill");
    // Forty rounds are more than either format uses up, so these are the final totals, first loads
    // included.
    EXPECT_EQ(network.loads["interstitial"], 15);
    EXPECT_EQ(network.loads["video"], 16);
}

TEST_F(AdsService, TheNetworkIsSetUpOnceForChildrenAndLoadedAdsAreKept) {
    auto& network = RecordingNetwork::install();
    startServices();
    stepFrames();
    for (const auto& ad : std::exchange(network.waiting, {})) ad->reportLoaded();
    AdsManager::instance->InitADS();
    AdsManager::instance->RequestInterstitial();
    AdsManager::instance->RequestRewardBasedVideo();

    EXPECT_THAT(network.setUps, testing::ElementsAre("app"));
    // The list was emptied when the ads were answered, so a new load for an ad that is already
    // there would show up here.
    EXPECT_THAT(network.waiting, testing::IsEmpty());
    EXPECT_TRUE(network.lastRequest.childDirected);
    EXPECT_THAT(network.lastRequest.testDevices, testing::ElementsAre("SIMULATOR", "tablet"));
}

TEST_F(AdsService, TheShippedProviderFailsOnALaterFrame) {
    ads::Ad ad(ads::Format::Interstitial);
    int failures = 0;
    ad.failedToLoad.add(ad, [&](const std::string&) { ++failures; });
    ad.load("", {});
    // This temporary ad is destroyed at the end of the statement, before its answer is due; the
    // answer must then be dropped without a fault.
    ads::Ad(ads::Format::Interstitial).load("gone before its answer", {});
    EXPECT_EQ(failures, 0);
    stepFrames(3);
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(faults::all(), testing::IsEmpty());
}

TEST_F(AdsService, AnInterstitialCompletesAtOnceForThoseStillThere) {
    std::string order;
    Object hub, menu;
    // The optional lets the test destroy this listener's owner midway, between two that stay
    // alive.
    std::optional<Object> gone(std::in_place);
    ZandleAdvertising::InterstitialAdCompleted.add(hub, [&] { order += "hub "; });
    ZandleAdvertising::InterstitialAdCompleted.add(*gone, [&] { order += "gone "; });
    ZandleAdvertising::InterstitialAdCompleted.add(menu, [&] { order += "menu"; });
    gone.reset();
    ZandleAdvertising::ShowInterstitialAd("from_eat");
    EXPECT_EQ(order, "hub menu");
}

} // namespace
} // namespace nursery
