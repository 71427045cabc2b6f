#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nursery {

class ZandleBaseAds;

/// Where scenes ask for an interstitial before they move on. No ad is shown: the request completes at once.
class ZandleAdvertising : public Component {
public:
    /// A scene subscribes, asks, and goes on in its handler.
    static inline Event<> InterstitialAdCompleted;
    static inline Ref<ZandleBaseAds> ZLManager;

    /// Raises `InterstitialAdCompleted` before it returns. `reasonShow` names the placement.
    static void ShowInterstitialAd(const std::string& reasonShow);

    static Ref<ZandleAdvertising> GetInstance();
    /// Whether the bridge is known; if not, it is looked up for the next time.
    static bool IsInitZLManager();

    void onEnable() override;
    void onStart() override;

private:
    static inline Ref<ZandleAdvertising> _instance;
};

} // namespace nursery
