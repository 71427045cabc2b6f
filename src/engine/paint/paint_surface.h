#pragma once

#include <optional>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace nursery {

/// A clear sheet on which the pointer paints a pattern with a soft brush. The pattern spans the sheet, so painting
/// uncovers it like a picture.
class PaintSurface : public Renderer {
public:
    /// `area` is the sheet in the node's space, usually the `bounds` of the pattern's sprite.
    explicit PaintSurface(Rect area) : area_(area) {}

    /// Without one, the brush paints white.
    TexturePtr pattern;
    bool paintable = true;
    /// In the node's units.
    float brushRadius = 0.5f;

    /// Paints a line between two points of the world.
    void stroke(Vec2 from, Vec2 to);
    void clear();
    /// What has been painted; null while the sheet is clear.
    const TexturePtr& picture() const { return picture_.texture; }

    void onUpdate() override;
    void onDisable() override { lastPoint_.reset(); }
    void draw(Batch& batch, const Affine& toWorld) override;

private:
    Rect area_;
    Sprite picture_;
    std::optional<Vec2> lastPoint_;
};

} // namespace nursery
