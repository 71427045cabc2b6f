#pragma once

#include <vector>

#include "engine/graphics/camera.h"

namespace nursery {

namespace Nuvo {

enum class AnchorType { Top, Bot, Right, Left };

/// Keeps its node as far from one edge of the screen as it was from that edge of the design area.
class AnchorPosition : public Component {
public:
    explicit AnchorPosition(AnchorType type = AnchorType::Top) : type(type) {}

    AnchorType type;
    Vec2 offset{0};

    void onStart() override;
};

} // namespace Nuvo

/// On a wide screen, hangs some nodes from the top edge.
class ZandleAnchorTop : public Component {
public:
    Ref<Camera> cameraGame;
    std::vector<Ref<Node>> listObj;

    void onStart() override;
};

/// Scales its node with the width of the view.
class ScaleObject : public Component {
public:
    /// The width, in world units, at which the scale is 1.
    float offset = 15;

    void onStart() override;
};

} // namespace nursery
