#pragma once

#include "engine/scene/component.h"

namespace nursery {

class AdsManager;

/// The bridge that sets the ad network up and preloads from it when the services start.
class ZandleBaseAds : public Component {
public:
    static inline Ref<ZandleBaseAds> instance;
    Ref<AdsManager> ads;

    void onCreate() override;
    void onStart() override;
};

} // namespace nursery
