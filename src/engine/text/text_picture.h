#pragma once

#include <string>

#include "engine/graphics/texture.h"

namespace nursery {

/// A text set in lines and rasterised in white.
struct TextPicture {
    /// All that the picture depends on. Lengths are design pixels.
    struct Order {
        std::string text, font;
        float fontSize;
        /// Unlimited where 0.
        Vec2 room;
        float lineAlignment;
        bool shrinkToFit;
        float thickening;
        /// Texture pixels to the design pixel.
        float density;

        bool operator==(const Order&) const = default;
    };

    explicit TextPicture(Order order);

    Order order;
    TexturePtr texture;
    /// The size of the block of lines, around which the texture has an even margin.
    Vec2 size{0};
};

} // namespace nursery
