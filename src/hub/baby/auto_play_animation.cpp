/*
 * Plays the clip at start and on later enables; `isInit` keeps an enable that comes before the
 * start from playing it too.
 */
#include "hub/baby/auto_play_animation.h"

#include "hub/baby/skelo_utils.h"

namespace nursery {

void AutoPlayAnimation::PlayAnimation() {
    if (!anim) anim = MyUtils::SkeloUtils::skeletonOn(node());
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
