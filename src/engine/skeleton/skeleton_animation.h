#pragma once

#include "engine/graphics/renderer.h"
#include "engine/skeleton/skeleton.h"

namespace nursery {

/// A skeleton in the world, with its root on the node: `node.add<SkeletonAnimation>("baby", "boy_1y").play("idle",
/// true)`.
class SkeletonAnimation : public Renderer, public Skeleton {
public:
    explicit SkeletonAnimation(std::string_view rigPath, std::string_view skin = {});
    explicit SkeletonAnimation(RigPtr rig = nullptr, std::string_view skin = {});

    /// Tints every slot.
    Color color;

    /// Adds a child node that moves and turns with a bone: a seat for a rider, or a place for a collider.
    Node& addFollower(std::string_view bone);

    /// Has a slot and all in front of it drawn at another sorting order, so that a rider can sit in between. Once.
    Renderer& splitAt(std::string_view slot, int frontSortingOrder);

    void onCreate() override;
    void draw(Batch& batch, const Affine& toWorld) override;

private:
    std::string firstFrontSlot_;
};

} // namespace nursery
