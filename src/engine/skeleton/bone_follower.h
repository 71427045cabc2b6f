#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nursery {

/// Ties its node to a bone: the node follows the bone, or the bone is carried by the node.
class BoneFollower : public Component {
public:
    enum class Mode { Follow, Override };

    /// `skeleton` is a `SkeletonAnimation` or a `SkeletonGraphic`, anywhere in the scene.
    BoneFollower(Ref<Component> skeleton, std::string bone) : skeleton_(std::move(skeleton)), bone_(std::move(bone)) {}

    Mode mode = Mode::Follow;

    /// Brings node and bone together now. The frame calls it after the skeletons have moved.
    void sync();

    void onCreate() override;
    void onDisable() override;

private:
    void letGo();

    Ref<Component> skeleton_;
    std::string bone_;
    bool carrying_ = false;
};

} // namespace nursery
