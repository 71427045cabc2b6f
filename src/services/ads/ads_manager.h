#pragma once

#include "engine/online/ads.h"
#include "engine/scene/component.h"

namespace nursery {

/// Sets the ad network up once, and keeps one interstitial and one rewarded video loaded. Neither is ever shown.
class AdsManager : public Component {
public:
    static constexpr int MAX_LOAD_ADS_FAIL = 15;

    static inline Ref<AdsManager> instance;
    static inline bool is_init_ads = false;
    static inline bool _is_loaded_inter = false;

    bool is_using_rewarded_video = true;

    /// Sets the network up unless that has been done; always true.
    bool InitADS();
    static ads::Request CreateAdRequest();

    void RequestInterstitial();
    bool IsLoadedInterstitial() const;
    void destroyInterstitial();

    void RequestRewardBasedVideo();
    bool IsLoadedRewardedVideo() const;

    void onCreate() override;

private:
    void init();
    void initRewardedVideo();

    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);

    std::unique_ptr<ads::Ad> interstitial;
    Ref<ads::Ad> rewardBasedVideo;
    std::string interstitial_and_ads_id, rewarded_video_and_ads_id;
    int num_load_inter_fail = 0;
    int number_of_request_rewarded_false = 0;
};

} // namespace nursery
