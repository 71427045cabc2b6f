/*
 * Starts the preloading of both ad kinds, and skips it when no `AdsManager` exists.
 */
#include "services/ads/zandle_base_ads.h"

#include "engine/base/log.h"
#include "services/ads/ads_manager.h"
#include "services/first_copy.h"

namespace nursery {

void ZandleBaseAds::onCreate() {
    keepFirstCopy(instance, *this);
}

void ZandleBaseAds::onStart() {
    ads = AdsManager::instance;
    if (ads && ads->InitADS()) {
        ads->RequestInterstitial();
        ads->RequestRewardBasedVideo();
    }
    // `ZandleManager::onStart` turns the same switch off, so the later of the two decides.
    logger::setEnabled(true);
}

} // namespace nursery
