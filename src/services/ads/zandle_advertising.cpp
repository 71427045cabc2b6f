/*
 * Completes an interstitial request inside the call that makes it, so a scene must subscribe
 * before it asks. The bridge is looked up on start, and again on demand for as long as it is
 * unknown.
 */
#include "services/ads/zandle_advertising.h"

#include "engine/scene/world.h"
#include "services/ads/zandle_base_ads.h"
#include "services/first_copy.h"

namespace nursery {

void ZandleAdvertising::onEnable() {
    keepFirstCopy(_instance, *this);
}

void ZandleAdvertising::onStart() {
    ZLManager = World::current().find<ZandleBaseAds>();
}

void ZandleAdvertising::ShowInterstitialAd(const std::string& /*reasonShow*/) {
    InterstitialAdCompleted();
}

Ref<ZandleAdvertising> ZandleAdvertising::GetInstance() {
    if (!_instance) _instance = World::current().find<ZandleAdvertising>();
    return _instance;
}

bool ZandleAdvertising::IsInitZLManager() {
    if (ZLManager) return true;
    ZLManager = World::current().find<ZandleBaseAds>();
    return false;
}

} // namespace nursery
