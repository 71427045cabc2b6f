#pragma once

#include "care/bath/item_shower.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"

namespace nursery::Shower {

/// The tap: it fills the tub, and after that runs the shower.
class ItemValve : public ItemShower {
public:
    enum State { Empty, Filling, Filled };

    /// The shower runs.
    static inline bool isOn = false;

    State state = Empty;
    /// The shower's water, and the tap's.
    Ref<ParticleSystem> effUp, effDown;
    /// The water in the tub, and the water that falls into it.
    Ref<SkeletonAnimation> animWater, animWaterDown;
    bool cantClick = false;

    void Select() override;
    void ResetClick() { cantClick = false; }

    void onStart() override;

private:
    void openTap();
    void closeTap();
    void startShower();
    void stopShower();
    void waterEnded(SkeletonAnimation& water, const TrackEntry& entry);
    void turn(float degrees, std::function<void()> then);
    void ignorePresses(float seconds);
    Routine IWaitTutCloseWater();
    Routine IWaitWaterAll();
};

} // namespace nursery::Shower
