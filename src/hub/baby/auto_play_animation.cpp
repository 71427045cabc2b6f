#include "hub/baby/auto_play_animation.h"

#include "engine/scene/node.h"

namespace nursery {

void AutoPlayAnimation::PlayAnimation() {
    if (!anim) anim = node().get<Skeleton>();
    anim->play(nameAnim, isLoop);
}

void AutoPlayAnimation::onStart() {
    isInit = true;
    PlayAnimation();
}

void AutoPlayAnimation::onEnable() {
    if (isInit) PlayAnimation();
}

} // namespace nursery
