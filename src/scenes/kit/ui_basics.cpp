/*
 * Builds the plain parts of the UI: canvases, rectangles, pictures, panels and labels. Pictures,
 * panels and labels go through `addBox`, which sets size and pin, and then get an `Image` or a
 * `Text` on that node. Sheets and blockers stretch over their parent instead. What is returned is
 * the new node or component itself, so callers can go on changing it.
 */
#include "scenes/kit/ui_basics.h"

#include "engine/text/localisation.h"

namespace nursery {
namespace {

Sprite spriteOrNone(std::string_view path) {
    return path.empty() ? Sprite{} : Sprite::load(path);
}

// Slicing keeps a border of this width unstretched at the edges, the same on both axes, so the
// corners hold their shape at any larger size.
Image& addSliced(Node& box, std::string_view sprite, float border) {
    Image& image = box.add<Image>(Sprite::load(sprite), Image::Fit::Sliced);
    image.border = Vec2(border);
    return image;
}

} // namespace

Node& addCanvas(Node& parent, std::string name, int sortingOrder) {
    Node& node = parent.addChild(std::move(name));
    node.add<UiRect>(Camera::designArea);
    // Children are laid out in design pixels, and this brings them to world units: a length of
    // `pixelsPerUnit` becomes 1.
    node.scale = Vec2(1 / pixelsPerUnit);
    node.add<Canvas>().sortingOrder = sortingOrder;
    return node;
}

Node& addWorldCanvas(Node& parent, std::string name, Vec2 position, int sortingOrder) {
    Node& node = parent.addChild(std::move(name), position);
    node.add<UiRect>();
    node.scale = Vec2(1 / pixelsPerUnit);
    Canvas& canvas = node.add<Canvas>(Canvas::Space::World);
    // The same layer as `sorting::normal`, so that `sortingOrder` ranks the canvas among the
    // sprites there.
    canvas.sortingLayer = "Default";
    canvas.sortingOrder = sortingOrder;
    return node;
}

Node& addSheet(Node& parent, std::string name) {
    return parent.addChild(std::move(name)).add<UiRect>().stretch().node();
}

Node& addBox(Node& parent, std::string name, Pin pin, Vec2 size) {
    return parent.addChild(std::move(name)).add<UiRect>(size).pin(pin.point, pin.offset).node();
}

Image& addImage(Node& parent, std::string name, std::string_view sprite, Pin pin) {
    // The box is left at size 0 and no fit is named; the overload below passes a size and fits the
    // whole sprite into it.
    return addBox(parent, std::move(name), pin).add<Image>(spriteOrNone(sprite));
}

Image& addImage(Node& parent, std::string name, std::string_view sprite, Pin pin, Vec2 size) {
    return addBox(parent, std::move(name), pin, size).add<Image>(spriteOrNone(sprite), Image::Fit::Contain);
}

Image& addPanel(Node& parent, std::string name, Pin pin, Vec2 size) {
    Image& panel = addSliced(addBox(parent, std::move(name), pin, size), "UI/panel", 64);
    panel.raycastTarget = true;
    return panel;
}

Image& addCard(Node& parent, std::string name, Pin pin, Vec2 size) {
    return addSliced(addBox(parent, std::move(name), pin, size), "UI/card", 36);
}

Image& addBlocker(Node& parent, std::string name, Color color) {
    // There is no sprite, so the colour alone fills the area. The pointer is stopped by
    // `raycastTarget`, whatever the alpha.
    Image& blocker = addSheet(parent, std::move(name)).add<Image>(Sprite{}, Image::Fit::Stretch);
    blocker.color = color;
    blocker.raycastTarget = true;
    return blocker;
}

Text& addLabel(Node& parent, std::string name, std::string text, Pin pin, Vec2 size, float fontSize) {
    Text& label = addBox(parent, std::move(name), pin, size).add<Text>(std::move(text), fontSize);
    label.color = palette::ink;
    return label;
}

Text& addTermLabel(Node& parent, std::string name, std::string term, Pin pin, Vec2 size, float fontSize) {
    // The text starts empty, as `LocalisedText` on the same node supplies it from the term.
    Text& label = addLabel(parent, std::move(name), {}, pin, size, fontSize);
    label.node().add<LocalisedText>(std::move(term));
    return label;
}

Text& asHeadline(Text& label) {
    label.color = Color::white();
    // Keeps the boldness in step with the letters: size 42 gives 1, and 84 gives 2. It is worked
    // out once, so set the font size before this call.
    label.thickening = label.fontSize / 42;
    return label;
}

} // namespace nursery
