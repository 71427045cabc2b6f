#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

namespace nursery {

/// A sprite in the UI.
class Image : public Graphic {
public:
    /// How the sprite meets the node's rectangle.
    enum class Fit {
        Native,  ///< As it was drawn, with its pivot on the node, whatever the rectangle.
        Stretch, ///< Covers the rectangle; without a sprite, in plain colour.
        Contain, ///< As large as fits, undistorted and centred.
        Sliced,  ///< Covers the rectangle; the corners, `border` in size, are not stretched.
    };

    explicit Image(Sprite sprite = {}, Fit fit = Fit::Native) : sprite(std::move(sprite)), fit(fit) {}

    Sprite sprite;
    Fit fit;
    Vec2 border{0};
    /// The share that is shown, from 0 to 1.
    float fillAmount = 1;
    MaterialPtr material;

    /// Gives the rectangle the sprite's size and shows the sprite in it, whatever its pivot.
    void setNativeSize();

    void draw(Batch& batch, const Affine& toWorld, Color tint) override;

protected:
    Rect naturalArea() const override;

private:
    Rect drawnArea() const;
};

} // namespace nursery
