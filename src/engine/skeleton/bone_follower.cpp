/*
 * Moves a node to a bone or a bone to a node, in either case through the transform from the
 * skeleton's node to this node's parent. `carrying_` records that the bone is pinned, so the pin
 * is lifted once, when the mode changes back or the component is disabled.
 */
#include "engine/skeleton/bone_follower.h"

#include <cmath>
#include <utility>

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/stepping.h"

namespace nursery {

void BoneFollower::sync() {
    auto* skeleton = dynamic_cast<Skeleton*>(skeleton_.get());
    if (!skeleton || !node().parent()) return;
    const Node& home = skeleton_->node();
    const Affine skeletonToParent =
        node().parent() == &home ? Affine{} : node().parent()->toWorld().inverse() * home.toWorld();
    if (mode == Mode::Override) {
        skeleton->pinBone(bone_, skeletonToParent.inverse().point(node().position));
        carrying_ = true;
        return;
    }
    // The pin has to go first, or the bone could still stand at the point that the node itself
    // set.
    letGo();
    const Affine bone = skeletonToParent * skeleton->boneToNode(bone_);
    node().position = bone.origin;
    // The y axis gives the turn, so that a bone which is mirrored left to right leaves the node upright.
    node().rotation = std::atan2(-bone.y.x, bone.y.y) / radiansPerDegree;
}

void BoneFollower::onCreate() {
    animateEachFrame(AnimationTurn::Followers, *this, [this](float) { sync(); });
}

void BoneFollower::onDisable() {
    letGo();
}

void BoneFollower::letGo() {
    if (!std::exchange(carrying_, false)) return;
    if (auto* skeleton = dynamic_cast<Skeleton*>(skeleton_.get())) skeleton->pinBone(bone_, std::nullopt);
}

} // namespace nursery
