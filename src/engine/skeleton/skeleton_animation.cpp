/*
 * Puts a skeleton into the world as a renderer that is advanced each frame and can be drawn in two
 * parts. After a split, the skeleton draws the slots before the named one and a second renderer on
 * the same node draws that slot and those after it, each with its own sorting order.
 */
#include "engine/skeleton/skeleton_animation.h"

#include "engine/scene/node.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/stepping.h"

namespace nursery {
namespace {

/// Draws the front slots of a split skeleton.
class SkeletonFront : public Renderer {
public:
    SkeletonFront(SkeletonAnimation& skeleton, std::string_view firstSlot)
        : skeleton_(skeleton), firstSlot_(firstSlot) {}

    void draw(Batch& batch, const Affine& toWorld) override {
        // The front part is a renderer of its own, so it must check for itself that the skeleton
        // still exists and is enabled.
        if (skeleton_ && skeleton_->isEnabled()) skeleton_->drawSlots(batch, toWorld, skeleton_->color, firstSlot_);
    }

private:
    Ref<SkeletonAnimation> skeleton_;
    std::string firstSlot_;
};

} // namespace

SkeletonAnimation::SkeletonAnimation(std::string_view rigPath, std::string_view skin)
    : Skeleton(loadRig(rigPath), skin) {}

SkeletonAnimation::SkeletonAnimation(RigPtr rig, std::string_view skin) : Skeleton(std::move(rig), skin) {}

Node& SkeletonAnimation::addFollower(std::string_view bone) {
    Node& child = node().addChild(std::string(bone));
    child.add<BoneFollower>(this, std::string(bone)).sync();
    return child;
}

Renderer& SkeletonAnimation::splitAt(std::string_view slot, int frontSortingOrder) {
    firstFrontSlot_ = slot;
    Renderer& front = node().add<SkeletonFront>(*this, slot);
    // These are copied once, so later changes to the skeleton's own layer or masks do not reach
    // the front part.
    front.sortingLayer = sortingLayer;
    front.sortingOrder = frontSortingOrder;
    front.insideMasks = insideMasks;
    return front;
}

void SkeletonAnimation::onCreate() {
    animateEachFrame(AnimationTurn::Skeletons, *this, [this](float seconds) { advance(seconds); });
}

void SkeletonAnimation::draw(Batch& batch, const Affine& toWorld) {
    drawSlots(batch, toWorld, color, {}, firstFrontSlot_);
}

} // namespace nursery
