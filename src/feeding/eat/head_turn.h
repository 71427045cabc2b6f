#pragma once

#include "engine/skeleton/skeleton_animation.h"

namespace nursery {

/// Turns a baby's head toward something, by the weights of four clips on the tracks above its idle.
class BabyHeadTurn : public Component {
public:
    Ref<SkeletonAnimation> babyAnimation;
    std::string animIdle, animUp, animDown, animLeft, animRight;
    Ref<TrackEntry> left, right, down, up;
    /// Weight for each unit of distance.
    float deltaX = 1, deltaY = 1;
    Ref<Node> posTarget;

    /// Starts the clips, looking straight ahead.
    void PlayMixBlend();

protected:
    /// Sets the weights on the target's side; the opposite ones keep theirs.
    void Blend();
};

/// A head turn that is always on.
class BabyEatManager2 : public BabyHeadTurn {
public:
    void Play() { PlayMixBlend(); }

    void onStart() override { Play(); }
    void onUpdate() override { Blend(); }
};

} // namespace nursery
