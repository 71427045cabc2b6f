#pragma once

#include "engine/skeleton/skeleton_animation.h"

namespace nursery {

/// Puts on the pyjama that the design scene has handed over.
class SleepWear : public Component {
public:
    Ref<SkeletonAnimation> baby;

    void onStart() override;
};

} // namespace nursery
