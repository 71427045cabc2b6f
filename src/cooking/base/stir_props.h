#pragma once

#include "engine/scene/node.h"
#include "engine/skeleton/bone_follower.h"

namespace nursery {

class StirringScene;

/// The spoon that is moved while stirring.
class StirSpoon : public Component {
public:
    Ref<BoneFollower> spoonBone;

    /// With true this node carries the spoon's bone; with false it follows the bone.
    void SetSpoonBoneOverride(bool carries);
};

/// The bowl: a finger on it moves the spoon, which stays within a circle. Its node needs a collider.
class StirBowl : public Component {
public:
    Ref<StirringScene> scene;
    /// The middle of the circle.
    Ref<Node> centerPos;

    void SetCollider2D_Enable(bool enable);
    /// Lets go of the spoon and puts it back.
    void SetFinishedKhuay();

    void onPointerDown() override;
    void onPointerUp() override { SetFinishedKhuay(); }
    void onUpdate() override;

private:
    Node& spoon() const;

    bool isTouchDown = false;
    Vec2 startSpoonPos{0}, startMousePos{0};
    /// Where the finger was when it last counted as moving.
    Vec2 countedMousePos{0};
};

} // namespace nursery
