#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"

namespace nursery {

/// The meadow in which the child taps sheep while they are counted aloud. Its node has an `AnimationObject`.
class SleepCountSheep : public Component {
public:
    Prefab effClick;
    int maxSheep = 10;
    int countSheep = 0;
    LayerMask layerSheep = allLayers;
    Ref<Node> parentContent;
    Ref<Node> tut;

    void onEnable() override;
    void onUpdate() override;
};

namespace Sleep {

/// A single sheep that bleats and vanishes when it is tapped.
class SheepClick : public Component {
public:
    Prefab eff;
    Ref<Node> content;
    /// May be absent.
    Ref<Node> tut;

    void onPointerTap() override;
    void onEnable() override;
    void onDisable() override;

private:
    void showTut(bool shown) const;
};

} // namespace Sleep
} // namespace nursery
