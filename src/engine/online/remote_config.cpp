/*
 * Fetches a JSON object of settings and answers look-ups from it. Values pass through two stages:
 * pollFetch puts a finished download into fetched_, and activate copies that into active_, which
 * value searches before the defaults. Nothing moves on by itself, so a caller has to poll until
 * there is an outcome and then activate. One mutex guards all that changes.
 */
#include "engine/online/remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/online/deployment.h"
#include "engine/scene/world.h"
#include "engine/storage/foreign_json.h"

namespace nursery {
namespace {

constexpr http::Limits limits{64 << 10, std::chrono::seconds(60)};
constexpr long tooManyRequests = 429;

} // namespace

// The address is copied once, so the deployment has to be open before the run first asks for its
// RemoteConfig.
RemoteConfig::RemoteConfig() : address_(deployment::current().remoteConfigAddress) {}

RemoteConfig& RemoteConfig::current() {
    return perRun<RemoteConfig>();
}

void RemoteConfig::setDefaults(Values defaults) {
    const std::lock_guard lock(mutex_);
    defaults_ = std::move(defaults);
}

void RemoteConfig::fetch() {
    const std::lock_guard lock(mutex_);
    // A download that has ended still counts as under way until pollFetch collects it.
    if (download_) return;
    download_ = http::download(address_, limits);
    info_.status = FetchStatus::Pending;
}

std::optional<RemoteConfig::FetchOutcome> RemoteConfig::pollFetch() {
    const std::lock_guard lock(mutex_);
    if (!download_ || !download_->isDone()) return std::nullopt;
    // The job is done, so taking its result does not hold up the lock. Emptying download_ gives
    // the outcome only once and lets the next fetch begin.
    const http::Response response = std::exchange(download_, std::nullopt)->take();
    const auto now = std::chrono::system_clock::now();
    const Json object = parseForeignJson(response.body);
    // A failed download has an empty body and ends here, as does an answer that is not an object.
    // Values fetched earlier stay. Status 429 with a wait of 120 seconds gives Throttled until two
    // minutes from now.
    if (!object.is_object()) {
        info_.status = FetchStatus::Failure;
        info_.reason = response.status == tooManyRequests ? FailureReason::Throttled : FailureReason::Error;
        info_.throttledUntil = now + response.retryAfter;
        return FetchOutcome::Faulted;
    }
    fetched_.clear();
    for (const auto& [key, value] : object.items())
        fetched_[key] = value.is_string() ? value.get<std::string>() : toJsonLine(value);
    // Replaces the whole record, which also clears the reason and waiting time of an earlier
    // failure.
    info_ = {.status = FetchStatus::Success, .fetchTime = now};
    return FetchOutcome::Completed;
}

RemoteConfig::Info RemoteConfig::info() const {
    const std::lock_guard lock(mutex_);
    return info_;
}

void RemoteConfig::activate() {
    const std::lock_guard lock(mutex_);
    // A copy, so a later fetch does not change the values in force until the next call.
    active_ = fetched_;
}

std::string RemoteConfig::value(const std::string& key) const {
    const std::lock_guard lock(mutex_);
    for (const Values* values : {&active_, &defaults_})
        if (const auto entry = values->find(key); entry != values->end()) return entry->second;
    return {};
}

} // namespace nursery
