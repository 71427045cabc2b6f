#pragma once

#include "engine/skeleton/skeleton.h"
#include "engine/ui/graphic.h"

namespace nursery {

/// A skeleton in the UI, with its root on the node and a pixel of its rig to the design pixel.
class SkeletonGraphic : public Graphic, public Skeleton {
public:
    explicit SkeletonGraphic(std::string_view rigPath, std::string_view skin = {});
    explicit SkeletonGraphic(RigPtr rig = nullptr, std::string_view skin = {});

    void onCreate() override;
    void draw(Batch& batch, const Affine& toWorld, Color tint) override;

protected:
    Rect naturalArea() const override { return bounds(); }
};

} // namespace nursery
