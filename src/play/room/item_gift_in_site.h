#pragma once

#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"

namespace nursery::Nuvo {

/// The gift that opens beside the baby, never on the same surprise twice running.
class ItemGiftInSite : public Component {
public:
    Ref<SkeletonAnimation> animGift;
    /// The surprises: a balloon that can be popped, sweets, and a jack-in-the-box.
    std::vector<std::string> animName;
    /// The balloon pops.
    std::string animNameClickBubble;
    Ref<ParticleSystem> eff;
    /// The surprise on show, or -1.
    int randomAnim = -1;
    bool isInit = false;

    void Select();
    void UnSelect();
    /// The baby answers the surprise.
    void PlayAnimBaby();

    void onPointerDown() override;
};

} // namespace nursery::Nuvo
