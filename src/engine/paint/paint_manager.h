#pragma once

#include "engine/paint/paint_surface.h"

namespace nursery {

/// A scene's controls for a painting surface.
class PaintManager : public Component {
public:
    explicit PaintManager(Ref<PaintSurface> surface = {}) : surface(std::move(surface)) {}

    Ref<PaintSurface> surface;

    /// Makes `texture` the only pattern.
    void SetPatternPaint(TexturePtr texture);
    void SetPaintable(bool isOn);
    /// Activates or deactivates the surface's node.
    void SetVisiable(bool isOn);
    /// Wipes what has been painted.
    void SetClearColor();
};

} // namespace nursery
