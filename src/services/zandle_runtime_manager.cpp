/*
 * Builds the one node that carries the analytics and advertising components. The first manager
 * created in a run adds it below the persistent root and sets a static flag; later managers see
 * the flag and do nothing.
 */
#include "services/zandle_runtime_manager.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "services/ads/ads_manager.h"
#include "services/ads/zandle_advertising.h"
#include "services/ads/zandle_base_ads.h"
#include "services/analytics/zandle_analytics.h"
#include "services/analytics/zandle_check_init_telemo.h"
#include "services/analytics/zandle_manager.h"

namespace nursery {
namespace {

// The flag is static and would outlive a run within the same process; left true, it would keep the
// next run from getting its services.
const ResetEachRun reset([] { ZandleRuntimeManager::mIsInitialized = false; });

} // namespace

void ZandleRuntimeManager::onCreate() {
    if (mIsInitialized) return;
    Configure(World::current().persistentRoot().addChild("ZandleComponnetMax8"));
    mIsInitialized = true;
    logger::debug("Zandle runtime has been initialized.");
}

void ZandleRuntimeManager::Configure(Node& go) {
    // The node has to outlast the scene in which it was made, since the flag prevents a second one
    // from being built later in the run.
    go.keepAcrossScenes();
    go.add<ZandleCheckInitTelemo>();
    go.add<AdsManager>();
    go.add<AnalyticsManager>();
    go.add<ZandleAdvertising>();
    go.add<ZandleAnalytics>();
    go.add<ZandleBaseAds>();
    go.add<ZandleManager>();
}

} // namespace nursery
