#pragma once

#include "engine/skeleton/skeleton_animation.h"

namespace nursery {

/// A scene's own hint: while its node is active, a hand taps there, or drags from there through some places.
class HintHand : public Component {
public:
    /// On a child node.
    Ref<SkeletonAnimation> hand;
    /// Where the fingertip goes, in the node's space; with none it taps.
    std::vector<Vec2> path;
    /// For the whole path.
    float moveSeconds = 1;

    /// Activate the node and start anew, at or between places in the world.
    void showTap(Vec2 at);
    void showDrag(Vec2 from, Vec2 to);
    void hide();

    void onEnable() override { restart(); }
    void onDisable() override;

private:
    void restart();
    Routine Drag();
};

} // namespace nursery
