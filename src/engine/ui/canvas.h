#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"

namespace nursery {

/// The root of some UI: draws the graphics on and below its node in tree order, on the sorting layer "UI" unless told
/// otherwise. Its children are in design pixels, y up, and their world positions are real places in the world.
class Canvas : public Renderer {
public:
    enum class Space {
        /// Keeps its node over the main camera's view, with the origin in the middle of the screen.
        Screen,
        /// Stays where its node is. Among sprites, scale the node by 1 / `pixelsPerUnit`; below another canvas,
        /// it gives a part of that one its own sorting.
        World,
    };

    explicit Canvas(Space space = Space::Screen);

    const Space space;

    /// The size of its rectangle, in design pixels.
    Vec2 size() const;
    /// Fits a screen canvas to the view, and lays out all that is below it.
    void layOut();

    void onCreate() override;
    void onEnable() override;
    void draw(Batch& batch, const Affine& toWorld) override;
};

/// Beside a screen canvas, chooses which side of the screen keeps its design length. Without one, whichever
/// leaves the whole design area visible does.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution = Camera::designArea;
    /// 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0;
};

/// Fades, and can switch off for the pointer, all the UI on and below its node.
class CanvasGroup : public Component {
public:
    /// The node's group, added if it has none.
    static CanvasGroup& of(Node& node);

    float alpha = 1;
};

/// Shows, and lets the pointer reach, what is below its node only inside the node's rectangle.
class RectClip : public Component {};

} // namespace nursery
