#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace nursery {

/// What is drawn on: all of the window, or its middle between black bars where the window's shape lies beyond 4:3
/// to 19.5:9. Screen positions are in its pixels, from the bottom left.
namespace screen {

Vec2 size();
/// Width over height.
float aspect();

/// Fits the screen into a window of so many pixels.
void resize(Vec2 windowSize);
Vec2 windowSize();
/// Where the screen lies in the window, from the bottom left.
Rect viewport();
/// Between screen positions and the window's pixels, which count from the top left.
Vec2 fromWindow(Vec2 pixel);
Vec2 toWindow(Vec2 screenPosition);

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

    void onCreate() override;
    void onEnable() override;
};

} // namespace nursery
