#pragma once

#include <atomic>
#include <deque>
#include <optional>

#include "engine/online/analytics.h"
#include "engine/scene/component.h"
#include "services/analytics/analytics_param.h"

namespace nursery {

/// Sends analytics events, and queues them until it has been made ready. Only `InitializeTelemo` and what it calls
/// may run off the main thread.
class AnalyticsManager : public Component {
public:
    /// A text, a real number or a whole number.
    using Value = decltype(Analytics::Parameter::value);

    std::string deviceID;

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameterName, Value value);
    void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& analyticsParams);
    void EarnCoin(int coin);
    void SpendCoin(int coin);

    void SendTelemoEvent(const std::string& name, std::optional<Analytics::Parameter> param);
    void SendAllQueueEvents();
    void AddToTelemoQueue(const std::string& name, Analytics::Parameters parameters);
    void AddToTelemoQueue(const std::string& name, const std::string& parameterName, Value value);

    /// These wait for readiness on their own, looking once a second.
    void SetCurrentScreen(const std::string& screenName, const std::string& className);
    void SetUserProperty(const std::string& propertyName, const std::string& value);
    void SetUserProperty(const std::string& propertyName, int value);

    void SetUserId(const std::string& ID);

    /// Makes the service ready. The queue goes out in front of the next event.
    void InitializeTelemo();
    bool isReady() const { return _isTelemoReadyToUse; }

    static void DebugLog(const std::string& text);

private:
    void sendOrQueue(const std::string& name, Analytics::Parameters parameters);
    Routine whenReady(std::function<void()> action);

    Analytics& analytics_ = Analytics::current();
    std::atomic<bool> _isTelemoReadyToUse = false;
    std::deque<std::pair<std::string, Analytics::Parameters>> _telemoQueue;
};

} // namespace nursery
