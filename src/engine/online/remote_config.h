#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/online/http.h"

namespace nursery {

/// Values from a JSON object at the deployment's address, over defaults that the game registers. Nothing is cached.
/// Take it on the main thread; after that any thread may use it.
class RemoteConfig {
public:
    using Values = std::map<std::string, std::string>;

    enum class FetchOutcome { Completed, Faulted, Canceled };
    enum class FetchStatus { None, Pending, Success, Failure };
    enum class FailureReason { None, Throttled, Error };

    /// How the last fetch stands.
    struct Info {
        FetchStatus status = FetchStatus::None;
        FailureReason reason = FailureReason::None;
        std::chrono::system_clock::time_point fetchTime, throttledUntil;
    };

    RemoteConfig();
    static RemoteConfig& current();

    void setDefaults(Values defaults);

    /// Begins a fetch, unless one is under way. Without an address it fails.
    void fetch();
    /// Gives the outcome of a fetch once, when it has ended.
    std::optional<FetchOutcome> pollFetch();
    Info info() const;

    /// Puts the fetched values in force.
    void activate();
    /// The value in force as text, else the default, else the empty text.
    std::string value(const std::string& key) const;

private:
    const std::string address_;
    mutable std::mutex mutex_;
    Values defaults_, fetched_, active_;
    Info info_;
    std::optional<Job<http::Response>> download_;
};

} // namespace nursery
