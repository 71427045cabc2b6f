#pragma once

#include "services/analytics/analytics_manager.h"

namespace nursery {

/// The live analytics service, which becomes ready when the start-up check succeeds.
class ZandleAnalytics : public AnalyticsManager {
public:
    static Ref<ZandleAnalytics> GetInstance() { return _instance; }

    void Initialize();
    void LogActiveScene();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    Routine checkInitTelemoCoRoutine();

    static inline Ref<ZandleAnalytics> _instance;
};

} // namespace nursery
