#pragma once

#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"

namespace nursery {

/// The pointing hand of the hints; its fingertip is on its node.
class HandGuide : public Component {
public:
    /// A copy of the prefab "HandGuide/HandGuide" at a place in the world, at its own size whatever the parent's.
    static HandGuide& spawn(Node& parent, Vec2 position);

    Ref<SkeletonAnimation> handAnimation;

    void SetShowHand(bool show) { handAnimation->node().setActive(show); }
    void SetTutClick() { handAnimation->play("Click", true); }
    void SetTutDrag() { handAnimation->play("Down", false); }

    /// Presses where it is, moves to a place in the world, vanishes and rests, over and over.
    Tween loopDrag(Vec2 posEnd, float timeMove, float timeReload);
};

} // namespace nursery
