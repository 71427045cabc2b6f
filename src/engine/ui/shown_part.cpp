#include "engine/ui/shown_part.h"

#include <glm/vector_relational.hpp>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace nursery {
namespace {

/// A part reaches this far beyond the view, in design pixels, so that a small move or zoom needs no new part.
constexpr float slack = 8;
/// Parts after the first that are cut before the background is kept whole.
constexpr int cutsBeforeWhole = 2;

/// With room for the rounding of a part's edges, a hundredth of a design pixel.
bool holds(const Rect& outer, const Rect& inner) {
    const Vec2 rounding(1e-4f);
    return glm::all(glm::lessThanEqual(outer.min - rounding, inner.min)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max + rounding));
}

/// The sprite that the node draws as it was drawn, and how large a unit of the node is in the sprite's units: an image
/// counts in design pixels.
std::pair<Sprite*, float> drawnSprite(Node& node) {
    if (auto* renderer = node.get<SpriteRenderer>()) return {&renderer->sprite, 1.0f};
    auto* image = node.get<Image>();
    if (image && image->fit == Image::Fit::Native) return {&image->sprite, 1 / pixelsPerUnit};
    return {nullptr, 0.0f};
}

} // namespace

void ShownPart::follow() {
    const auto [sprite, unit] = drawnSprite(node());
    if (!sprite) return;
    if (!cut_ || sprite->texture != shown_) {
        // Set anew by the scene: that is the picture to cut from now on.
        whole_ = *sprite;
        cuts_ = 0;
    }
    if (!whole_ || cuts_ > cutsBeforeWhole) return;

    // What the camera shows of the sprite, in its node's units.
    const Rect local = node().toWorld().inverse().bounds(Camera::main().view());
    const Rect seen{local.min * unit, local.max * unit};
    const Rect view{glm::max(seen.min, whole_.bounds.min), glm::min(seen.max, whole_.bounds.max)};
    // Nothing of it is on screen, so any part will do.
    if (cut_ && glm::any(glm::greaterThan(view.min, view.max))) return;
    const Vec2 beyond(slack / pixelsPerUnit);
    const Rect wanted{view.min - beyond, view.max + beyond};
    const bool shows = holds(sprite->bounds, view);
    // A part that is far larger than the view is cut down, such as one cut before its canvas was laid out.
    if (cut_ && shows && holds(Rect{wanted.min - 3.0f * beyond, wanted.max + 3.0f * beyond}, sprite->bounds)) return;
    if (cut_ && !shows) ++cuts_;
    const Sprite part = cuts_ > cutsBeforeWhole ? whole_ : whole_.within(wanted);
    *sprite = part;
    shown_ = part.texture;
    cut_ = true;
}

} // namespace nursery
