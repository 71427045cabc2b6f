/*
 * Takes a snapshot of what stops the pointer and answers which node is on top at a place. The
 * constructor walks the canvases in drawing order and then reverses the entries, so that the first
 * match in a search is the top-most. Entries keep plain node pointers and fixed transforms, so a
 * map must be built anew once nodes move or go.
 */
#include "engine/ui/hit_map.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace nursery {
namespace {

Rect common(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool isLive(const Component* component) {
    return component && component->isActiveAndEnabled();
}

// The first live match decides. A control counts even when it is not interactable, so it still
// blocks what lies under it.
std::optional<Rect> stoppingArea(Node& node) {
    if (const auto* control = node.get<Control>(); isLive(control)) return control->hitArea();
    if (isLive(node.get<ScrollView>())) return UiRect::of(node).local();
    if (const auto* graphic = node.get<Graphic>(); isLive(graphic) && graphic->raycastTarget) return graphic->area();
    return std::nullopt;
}

} // namespace

HitMap::HitMap(std::vector<Canvas*> canvases) {
    // Bottom-most first. `std::sort` needs a canvas never to come before itself, hence `a != b`.
    std::sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a != b && isDrawnOver(*b, *a); });
    // A little beyond the view, so that its very edge counts despite rounding.
    const Rect view = Camera::main().view();
    for (Canvas* canvas : canvases)
        collect(canvas->node(), canvas->node().toWorld(), {view.min - 1e-4f, view.max + 1e-4f});
    std::reverse(entries_.begin(), entries_.end());
}

void HitMap::collect(Node& node, const Affine& toWorld, Rect clip) {
    // A zero determinant means a scale of 0 on some axis: nothing can be hit there, and the
    // transform has no inverse.
    const bool collapsed = std::abs(toWorld.x.x * toWorld.y.y - toWorld.x.y * toWorld.y.x) < 1e-10f;
    if (collapsed) return;

    if (const auto area = stoppingArea(node)) {
        const Rect grown{area->min - 0.01f, area->max + 0.01f};
        if (const Rect bounds = toWorld.bounds(grown); bounds.overlaps(clip))
            entries_.push_back({&node, toWorld.inverse(), grown, common(bounds, clip)});
    }
    // Narrowed only after the node's own entry, so a clip limits its children and not itself.
    if (isLive(node.get<RectClip>())) clip = common(clip, UiRect::of(node).world());
    if (clip.min.x >= clip.max.x || clip.min.y >= clip.max.y) return;
    for (Node* child : node.children())
        if (child->isActive() && !child->get<Canvas>()) collect(*child, toWorld * child->toParent(), clip);
}

Node* HitMap::topAt(Vec2 world) const {
    for (const Entry& entry : entries_)
        if (entry.contains(world)) return entry.node;
    return nullptr;
}

} // namespace nursery
