#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"

/// Setting up an ad network and loading from it. There is no call that shows an ad. Main thread only.
namespace nursery::ads {

enum class Format { Interstitial, RewardedVideo };

/// The options of one load.
struct Request {
    static constexpr const char* simulator = "SIMULATOR";

    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    bool childDirected = false;
    std::map<std::string, std::string> extras;
};

/// A place for one ad. Once it is destroyed, the result of its load is dropped.
class Ad : public Object {
public:
    explicit Ad(Format format) : format(format) {}

    const Format format;
    Event<> loaded;
    Event<const std::string&> failedToLoad;

    /// Asks the provider; one of the events follows on a later frame.
    void load(const std::string& unitId, const Request& request);
    bool isLoaded() const { return isLoaded_; }

    /// For the provider.
    void reportLoaded();
    void reportFailure(std::string message);

private:
    bool isLoaded_ = false;
};

/// An ad network.
class Provider {
public:
    virtual ~Provider() = default;

    virtual void setPauseWhileAdIsOpen(bool /*pause*/) {}
    virtual void initialize(const std::string& /*appId*/) {}
    /// Reports to `ad` on a later frame, never from within the call.
    virtual void load(Ref<Ad> ad, const std::string& unitId, const Request& request) = 0;
};

/// The run's provider. The one that a run begins with has no network and fails every load.
Provider& provider();
void setProvider(std::unique_ptr<Provider> provider);

/// The run's one rewarded video.
Ad& rewardedVideo();

} // namespace nursery::ads
