#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/json_fwd.h"

namespace nursery {

/// Keeps events, screens and properties as JSON lines in "analytics.jsonl" in the data folder. Nothing leaves the
/// device. Take it on the main thread; after that any thread may use it.
class Analytics {
public:
    enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };

    /// A typed value of an event. One without a name is left out.
    struct Parameter {
        std::string name;
        std::variant<std::string, double, std::int64_t> value;
    };
    using Parameters = std::vector<Parameter>;

    /// The file never grows beyond this: its older half is dropped first.
    static constexpr std::size_t largestFile = 128 << 10;
    static constexpr const char* earnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* spendVirtualCurrency = "spend_virtual_currency";

    Analytics();
    static Analytics& current();
    static const char* nameOf(DependencyStatus status);

    const std::filesystem::path& file() const { return file_; }

    /// Whether the file is there and can be written. It waits for the disk, so it is work for a `Job`.
    DependencyStatus checkDependencies() const;
    /// Makes the file if it can.
    void fixDependencies();

    /// Nothing is kept until this is switched on.
    void setCollectionEnabled(bool enabled);

    void logEvent(const std::string& name, const Parameters& parameters = {});
    void setCurrentScreen(const std::string& screenName, const std::string& className);
    void setUserProperty(const std::string& name, const std::string& value);
    void setUserId(const std::string& id);

private:
    void append(const Json& entry);

    const std::filesystem::path file_;
    std::mutex mutex_;
    bool collecting_ = false;
};

} // namespace nursery
