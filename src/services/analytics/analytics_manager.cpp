/*
 * Puts events into one queue and empties it whenever one is logged on a ready service, so that
 * events from before and after readiness leave in the order they were logged. The `LogEvent`
 * overloads only build parameters and end in `sendOrQueue`. The screen and the user properties
 * bypass the queue, each waiting in a routine of its own. `InitializeTelemo` leaves the queue
 * alone, because it may run on a worker thread and the queue has no lock.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/base/log.h"

namespace nursery {
namespace {

Analytics::Parameter toParameter(const AnalyticsParam& param) {
    switch (param.Type) {
        case AnalyticsParam::stringType:
            return {param.Name, param.StringValue()};
        case AnalyticsParam::doubleType:
            return {param.Name, param.DoubleValue()};
        case AnalyticsParam::longType:
            return {param.Name, param.LongValue()};
        case AnalyticsParam::intType:
            // Widened, so that an int and a long reach the service as the same 64-bit type.
            return {param.Name, std::int64_t(param.IntValue())};
        default:
            return {};
    }
}

} // namespace

void AnalyticsManager::LogEvent(const std::string& name) {
    SendTelemoEvent(name, std::nullopt);
}

void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, Value value) {
    SendTelemoEvent(name, Analytics::Parameter{parameterName, std::move(value)});
}

void AnalyticsManager::LogEvent(const std::string& name, const std::vector<AnalyticsParam>& analyticsParams) {
    Analytics::Parameters parameters;
    for (const AnalyticsParam& param : analyticsParams) parameters.push_back(toParameter(param));
    sendOrQueue(name, std::move(parameters));
}

void AnalyticsManager::EarnCoin(int coin) {
    LogEvent(Analytics::earnVirtualCurrency, "coin", coin);
}

void AnalyticsManager::SpendCoin(int coin) {
    LogEvent(Analytics::spendVirtualCurrency, "coin", coin);
}

void AnalyticsManager::SendTelemoEvent(const std::string& name, std::optional<Analytics::Parameter> param) {
    // Without a parameter the list is empty; it does not hold one blank entry.
    sendOrQueue(name, param ? Analytics::Parameters{*param} : Analytics::Parameters{});
}

void AnalyticsManager::sendOrQueue(const std::string& name, Analytics::Parameters parameters) {
    // Even a ready service queues first, so that a new event cannot overtake older ones: with A
    // and B waiting, logging C sends A, B, C.
    AddToTelemoQueue(name, std::move(parameters));
    if (isReady()) SendAllQueueEvents();
}

void AnalyticsManager::SendAllQueueEvents() {
    // An event is removed only after `logEvent` has returned, so one that throws stays in front
    // for the next attempt.
    for (; !_telemoQueue.empty(); _telemoQueue.pop_front())
        analytics_.logEvent(_telemoQueue.front().first, _telemoQueue.front().second);
}

void AnalyticsManager::AddToTelemoQueue(const std::string& name, Analytics::Parameters parameters) {
    _telemoQueue.emplace_back(name, std::move(parameters));
}

void AnalyticsManager::AddToTelemoQueue(const std::string& name, const std::string& parameterName, Value value) {
    AddToTelemoQueue(name, {{parameterName, std::move(value)}});
}

void AnalyticsManager::SetCurrentScreen(const std::string& screenName, const std::string& className) {
    // The texts are captured by value, since the action may run long after the caller's strings
    // are gone.
    start(whenReady([this, screenName, className] { analytics_.setCurrentScreen(screenName, className); }));
}

void AnalyticsManager::SetUserProperty(const std::string& propertyName, const std::string& value) {
    start(whenReady([this, propertyName, value] { analytics_.setUserProperty(propertyName, value); }));
}

void AnalyticsManager::SetUserProperty(const std::string& propertyName, int value) {
    SetUserProperty(propertyName, std::to_string(value));
}

// `action` is taken by value so that the coroutine keeps its own copy across the waits; a
// reference could dangle.
Routine AnalyticsManager::whenReady(std::function<void()> action) {
    while (!isReady()) co_await seconds(1);
    action();
}

void AnalyticsManager::SetUserId(const std::string& ID) {
    analytics_.setUserId(ID);
}

void AnalyticsManager::InitializeTelemo() {
    try {
        DebugLog("Enabling data collection.");
        analytics_.setCollectionEnabled(true);
        DebugLog("Setting the user id.");
        SetUserId(deviceID);
        // Set last, because the main thread may send as soon as it reads true, and collection and
        // the user id must be in place by then. If a step above throws, the flag stays false and
        // events go on queueing.
        _isTelemoReadyToUse = true;
        DebugLog("Analytics are ready.");
    } catch (const std::exception& error) {
        DebugLog(std::string("Exception happened intilizing : ") + error.what());
        throw;
    }
}

void AnalyticsManager::DebugLog(const std::string& text) {
    logger::debug("{}", text);
}

} // namespace nursery
