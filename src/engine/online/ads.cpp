#include "engine/online/ads.h"

#include "engine/scene/world.h"

namespace nursery::ads {
namespace {

/// The provider that the game ships with.
class OfflineProvider : public Provider {
public:
    void load(Ref<Ad> ad, const std::string&, const Request&) override {
        if (!timer_) timer_ = World::current().persistentRoot().addChild("AdProvider").add<Component>();
        timer_->invoke("fail", 0, [ad] {
            if (ad) ad->reportFailure("There is no ad network.");
        });
    }

private:
    Ref<Component> timer_;
};

/// The run's network.
struct Network {
    std::unique_ptr<Provider> provider = std::make_unique<OfflineProvider>();
    Ad rewardedVideo{Format::RewardedVideo};
};

} // namespace

void Ad::load(const std::string& unitId, const Request& request) {
    isLoaded_ = false;
    provider().load(this, unitId, request);
}

void Ad::reportLoaded() {
    isLoaded_ = true;
    loaded();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a listener may destroy this ad, and the message with it.
void Ad::reportFailure(std::string message) {
    isLoaded_ = false;
    failedToLoad(message);
}

Provider& provider() {
    return *perRun<Network>().provider;
}

void setProvider(std::unique_ptr<Provider> provider) {
    perRun<Network>().provider = std::move(provider);
}

Ad& rewardedVideo() {
    return perRun<Network>().rewardedVideo;
}

} // namespace nursery::ads
