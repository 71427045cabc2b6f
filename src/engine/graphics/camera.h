#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace nursery {

/// What is drawn on. Screen positions are in its pixels, from the bottom left.
namespace screen {

Vec2 size();
/// Width over height.
float aspect();
void resize(Vec2 size);

} // namespace screen

/// An orthographic camera centred on its node. It shows `size` above and below its centre, and widens the view
/// where the design area would not otherwise fit the screen.
class Camera : public Component {
public:
    /// What every screen shows whole, in design pixels.
    static constexpr Vec2 designArea{1334, 750};

    /// The camera enabled last; without any, one that shows the design area around the origin.
    static Camera& main();

    float size = 3.75f;
    Color background = Color::hex(0xfff6e6);

    /// The part of the world that is on screen.
    Rect view() const;
    Vec2 screenToWorld(Vec2 screenPosition) const;
    Vec2 worldToScreen(Vec2 worldPosition) const;

    void onEnable() override;
};

} // namespace nursery
