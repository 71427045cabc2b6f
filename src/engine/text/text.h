#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace nursery {

struct TextPicture;

/// Shaped UTF-8 text in the UI. In a `UiRect` with a size it wraps at spaces; without one it is set around its node.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, float fontSize = 36) : text(std::move(text)), fontSize(fontSize) {}

    std::string text;
    /// In design pixels.
    float fontSize;
    /// A font of the content: "default", "thai" or "hindi". What it lacks is taken from the others.
    std::string font = "default";
    Vec2 alignment = anchor::centre;
    /// Makes the letters smaller where the text would not fit the rectangle.
    bool shrinkToFit = true;
    /// Makes each stroke wider by this many design pixels on either side.
    float thickening = 0;

    void draw(Batch& batch, const Affine& toWorld, Color tint) override;

private:
    std::shared_ptr<const TextPicture> picture_;
};

} // namespace nursery
