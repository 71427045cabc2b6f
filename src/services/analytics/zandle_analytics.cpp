/*
 * Keeps the first analytics component for the whole run and makes it ready once the start-up check
 * has succeeded. The device id is read before the routine starts, because `InitializeTelemo`
 * passes it on as the user id.
 */
#include "services/analytics/zandle_analytics.h"

#include "engine/online/device.h"
#include "engine/scene/scenes.h"
#include "services/analytics/zandle_check_init_telemo.h"

namespace nursery {

void ZandleAnalytics::onCreate() {
    if (_instance) {
        setEnabled(false);
        destroy();
        return;
    }
    _instance = this;
    node().keepAcrossScenes();
}

void ZandleAnalytics::onStart() {
    deviceID = device::id();
    start(checkInitTelemoCoRoutine());
}

void ZandleAnalytics::onDestroy() {
    // Without this, a check that succeeds later would call into a destroyed component.
    ZandleCheckInitTelemo::stopWaiting(this);
}

Routine ZandleAnalytics::checkInitTelemoCoRoutine() {
    return ZandleCheckInitTelemo::whenSuccessful(this, [this] { Initialize(); });
}

void ZandleAnalytics::Initialize() {
    InitializeTelemo();
}

void ZandleAnalytics::LogActiveScene() {
    SetCurrentScreen(scenes::activeName(), scenes::activeName());
}

} // namespace nursery
