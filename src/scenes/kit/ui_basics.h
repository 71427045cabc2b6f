#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace nursery {

/// The colours that all UI shares.
namespace palette {

inline constexpr Color ink = Color::hex(0x6b4236);
inline constexpr Color cream = Color::hex(0xfff6e6);
inline constexpr Color dimmer = Color::hex(0x4a3596, 0.42f);

} // namespace palette

/// A place in the UI: design pixels, y up, from a point of the parent. `{0, 40}` is a little above its middle, and
/// `{anchor::topLeft, -10, 0}` a little left of its corner.
struct Pin {
    Pin() = default;
    Pin(float x, float y) : offset(x, y) {}
    Pin(Vec2 offset) : offset(offset) {}
    Pin(Vec2 point, float x, float y) : point(point), offset(x, y) {}

    Vec2 point = anchor::centre;
    Vec2 offset{0};
};

/// A canvas over the whole screen.
Node& addCanvas(Node& parent, std::string name = "Canvas", int sortingOrder = 0);
/// A canvas among the sprites, at a position in world units; what it holds is in design pixels.
Node& addWorldCanvas(Node& parent, std::string name, Vec2 position, int sortingOrder = 0);

/// An empty node that covers its parent.
Node& addSheet(Node& parent, std::string name);
/// An empty rectangle.
Node& addBox(Node& parent, std::string name, Pin pin = {}, Vec2 size = Vec2(0));

/// A sprite as it was drawn. The path may be empty, for a sprite that is set later.
Image& addImage(Node& parent, std::string name, std::string_view sprite, Pin pin = {});
/// A sprite as large as fits a size.
Image& addImage(Node& parent, std::string name, std::string_view sprite, Pin pin, Vec2 size);
/// A cream panel with an ink outline, which stops the pointer.
Image& addPanel(Node& parent, std::string name, Pin pin, Vec2 size);
/// A small white panel, for a cell or a field on a panel.
Image& addCard(Node& parent, std::string name, Pin pin, Vec2 size);
/// Covers its parent and stops the pointer; invisible unless given a colour.
Image& addBlocker(Node& parent, std::string name, Color color = {0, 0, 0, 0});

/// Ink letters that wrap and shrink to fit a size.
Text& addLabel(Node& parent, std::string name, std::string text, Pin pin, Vec2 size, float fontSize = 36);
/// The same, showing a term in the current language.
Text& addTermLabel(Node& parent, std::string name, std::string term, Pin pin, Vec2 size, float fontSize = 36);
/// Makes a label white and bold, to stand on a deep colour.
Text& asHeadline(Text& label);

} // namespace nursery
