/*
 * Loads interstitial and rewarded video ads through the ads provider. InitADS comes first: it
 * starts the provider and stores the unit ids that the requests use. An interstitial is a new
 * object for each request, with its loaded state kept in a flag by the handlers, while a single
 * rewarded video object is reused and asked for its state. Failed loads are retried up to a limit.
 */
#include "services/ads/ads_manager.h"

#include "engine/base/log.h"
#include "engine/online/deployment.h"
#include "engine/scene/world.h"
#include "services/first_copy.h"

namespace nursery {
namespace {

// These flags are static and would otherwise carry over from one run to the next.
const ResetEachRun reset([] { AdsManager::is_init_ads = AdsManager::_is_loaded_inter = false; });

} // namespace

void AdsManager::onCreate() {
    keepFirstCopy(instance, *this);
    is_using_rewarded_video = true;
}

// Only the first call does the work; later ones just return true. is_using_rewarded_video is read
// here, so onCreate, which turns it on, has to come before.
bool AdsManager::InitADS() {
    if (!is_init_ads) {
        init();
        if (is_using_rewarded_video) initRewardedVideo();
        is_init_ads = true;
    }
    return true;
}

void AdsManager::init() {
    const auto& ids = deployment::current().ads;
    ads::provider().setPauseWhileAdIsOpen(true);
    ads::provider().initialize(ids.appId);
    interstitial_and_ads_id = ids.interstitialUnit;
    rewarded_video_and_ads_id = ids.rewardedVideoUnit;
}

void AdsManager::initRewardedVideo() {
    rewardBasedVideo = ads::rewardedVideo();
    rewardBasedVideo->loaded.add(this, &AdsManager::HandleRewardBasedVideoLoaded);
    rewardBasedVideo->failedToLoad.add(this, &AdsManager::HandleRewardBasedVideoFailedToLoad);
}

ads::Request AdsManager::CreateAdRequest() {
    ads::Request request;
    request.testDevices = deployment::current().ads.testDevices;
    // The simulator goes in front of the deployment's own test devices.
    request.testDevices.insert(request.testDevices.begin(), ads::Request::simulator);
    request.keywords = {"baby games",  "kids games",    "little nursery", "toys",        "little girl",
                        "baby boy",    "toddler games", "kids toys",      "1 year olds", "2 year olds",
                        "3 year olds", "4 year olds",   "5 year olds"};
    request.childDirected = true;
    request.extras["color_bg"] = "9B30FF";
    return request;
}

void AdsManager::RequestInterstitial() {
    // A loaded ad is kept. One that is still loading is not, and gets replaced by the new request.
    if (IsLoadedInterstitial()) return;
    interstitial = std::make_unique<ads::Ad>(ads::Format::Interstitial);
    _is_loaded_inter = false;
    interstitial->loaded.add(this, &AdsManager::HandleInterstitialLoaded);
    interstitial->failedToLoad.add(this, &AdsManager::HandleInterstitialFailedToLoad);
    interstitial->load(interstitial_and_ads_id, CreateAdRequest());
}

bool AdsManager::IsLoadedInterstitial() const {
    // Both parts are needed: destroyInterstitial drops the ad but leaves the flag as it was.
    return interstitial && _is_loaded_inter;
}

void AdsManager::destroyInterstitial() {
    interstitial.reset();
}

void AdsManager::HandleInterstitialLoaded() {
    _is_loaded_inter = true;
}

void AdsManager::HandleInterstitialFailedToLoad(const std::string& /*message*/) {
    _is_loaded_inter = false;
    // Counts before comparing: with a limit of 3, the first two failures ask again and the third
    // doesn't.
    if (++num_load_inter_fail < MAX_LOAD_ADS_FAIL) RequestInterstitial();
}

void AdsManager::RequestRewardBasedVideo() {
    // Does nothing until initRewardedVideo has created the object, or when a video is ready.
    if (rewardBasedVideo && !IsLoadedRewardedVideo())
        rewardBasedVideo->load(rewarded_video_and_ads_id, CreateAdRequest());
}

bool AdsManager::IsLoadedRewardedVideo() const {
    return rewardBasedVideo && rewardBasedVideo->isLoaded();
}

void AdsManager::HandleRewardBasedVideoLoaded() {
    logger::debug("The rewarded video has loaded.");
}

void AdsManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    // Compares before counting, so a limit of 3 allows three retries, one more than for
    // interstitials.
    if (number_of_request_rewarded_false < MAX_LOAD_ADS_FAIL && is_using_rewarded_video) {
        ++number_of_request_rewarded_false;
        RequestRewardBasedVideo();
    }
    logger::debug("The rewarded video failed to load: {}", message);
}

} // namespace nursery
