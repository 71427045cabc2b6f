#pragma once

#include "engine/scene/component.h"

namespace nursery {

/// The bootstrap: makes, once in a run, the persistent object that carries the analytics and ad services.
class ZandleRuntimeManager : public Component {
public:
    static inline bool mIsInitialized = false;

    static void Configure(Node& go);

    void onCreate() override;
};

} // namespace nursery
