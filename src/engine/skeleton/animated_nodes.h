#pragma once

#include "engine/base/ref.h"
#include "engine/graphics/sprite.h"
#include "engine/skeleton/data/rig_data.h"

namespace nursery {

class ClipPlayer;
class Node;

/// The nodes that an animator's file lists, with what each was like when the animator first ran.
class AnimatedNodes {
public:
    AnimatedNodes(RigPtr rig, Node& home);

    /// Writes what the playing clips key, and puts back once what they no longer do.
    void pose(const ClipPlayer& player);

private:
    /// One node and its rest.
    struct Target {
        Ref<Node> node;
        float pixelsPerParentUnit = pixelsPerUnit;
        rigs::Placement rest;
        Color color;
        Sprite sprite;
        bool active = true;
    };

    void write(int channel);

    RigPtr rig_;
    std::vector<Target> targets_; ///< By slot.
    std::vector<float> pose_;
    std::vector<int> keyed_;
    std::map<int, Sprite> sprites_;
};

} // namespace nursery
