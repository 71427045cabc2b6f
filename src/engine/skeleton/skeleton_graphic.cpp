/*
 * Advances a skeleton by each frame's game time, after the animators' turn, and draws its slots
 * with the tint it is handed multiplied by `color`.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include "engine/skeleton/stepping.h"

namespace nursery {

SkeletonGraphic::SkeletonGraphic(std::string_view rigPath, std::string_view skin)
    : SkeletonGraphic(loadRig(rigPath), skin) {}

SkeletonGraphic::SkeletonGraphic(RigPtr rig, std::string_view skin) : Skeleton(std::move(rig), skin) {
    // The constructor that takes a path delegates here, so it gets this scale too.
    pixelsPerNodeUnit_ = 1;
}

void SkeletonGraphic::onCreate() {
    animateEachFrame(AnimationTurn::Skeletons, *this, [this](float seconds) { advance(seconds); });
}

void SkeletonGraphic::draw(Batch& batch, const Affine& toWorld, Color tint) {
    drawSlots(batch, toWorld, tint * color);
}

} // namespace nursery
