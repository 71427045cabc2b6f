/*
 * Answers what lies under the pointer and which controls can be reached, and drives a press from
 * its beginning to its end. Canvases enlist themselves in a state kept per run. Each query first
 * drops the canvases that are gone or disabled, then builds a new hit map from the rest, so no map
 * outlives the call that made it.
 */
#include "engine/ui/ui.h"

#include <algorithm>
#include <optional>

#include "engine/input/pointer.h"
#include "engine/scene/world.h"
#include "engine/ui/hit_map.h"
#include "engine/ui/press.h"

namespace nursery::ui {
namespace {

struct State {
    std::vector<Ref<Canvas>> canvases;
    bool hasNewCanvas = false;
    Press press;
};

// A disabled canvas is forgotten here, not just skipped, so it must enlist again to be hit or laid
// out.
std::vector<Canvas*> liveCanvases() {
    auto& known = perRun<State>().canvases;
    std::erase_if(known, [](const auto& canvas) { return !canvas || !canvas->isActiveAndEnabled(); });
    std::vector<Canvas*> live;
    for (const auto& canvas : known) live.push_back(canvas.get());
    return live;
}

/// The whole of an entry if its middle hits the control, or else a ninth of it whose middle does.
std::optional<Rect> reachablePart(const HitMap& map, const HitMap::Entry& entry, const Control& control) {
    const auto hits = [&](const Rect& part) {
        // The top node may be a part of the control and not its own node, so the controls are
        // compared.
        const Node* top = map.topAt(part.centre());
        return top && controlOf(*top) == &control;
    };
    if (hits(entry.reach)) return entry.reach;
    const Vec2 third = entry.reach.size() / 3.0f;
    for (int i = 0; i < 9; ++i) {
        // Runs through the ninths row by row from the minimum corner: in an entry of 90 by 30,
        // number 5 is column 2 of row 1 and begins at (60, 10).
        const Vec2 corner = entry.reach.min + third * Vec2(i % 3, i / 3);
        if (const Rect part{corner, corner + third}; hits(part)) return part;
    }
    return std::nullopt;
}

bool isReachable(const Control& control) {
    const HitMap map(liveCanvases());
    return std::any_of(map.entries().begin(), map.entries().end(), [&](const auto& entry) {
        return controlOf(*entry.node) == &control && reachablePart(map, entry, control);
    });
}

} // namespace

std::vector<Node*> raycast(Vec2 screenPosition) {
    const Vec2 world = Camera::main().screenToWorld(screenPosition);
    const HitMap map(liveCanvases());
    std::vector<Node*> hits;
    for (const auto& entry : map.entries())
        if (entry.contains(world)) hits.push_back(entry.node);
    return hits;
}

bool isPointerOver() {
    return !raycast(pointer::screenPosition()).empty();
}

std::vector<Target> targets() {
    // Thinner than this, in screen pixels, a control is no more than peeping out.
    constexpr float sliver = 4;
    const Camera& camera = Camera::main();
    const HitMap map(liveCanvases());
    std::vector<Target> found;
    for (const auto& entry : map.entries()) {
        auto* control = entry.node->get<Control>();
        if (!control || !control->isActiveAndEnabled() || !control->interactable) continue;
        const auto part = reachablePart(map, entry, *control);
        if (!part) continue;
        // Cut to the screen. A part wholly outside comes out with a negative size and fails the
        // test below.
        const Rect rect{glm::max(camera.worldToScreen(part->min), Vec2(0)),
                        glm::min(camera.worldToScreen(part->max), screen::size())};
        if (rect.size().x >= sliver && rect.size().y >= sliver) found.push_back({control, rect});
    }
    // The map lists its entries top-most first, so the result runs from the bottom-most control to
    // the top-most.
    std::reverse(found.begin(), found.end());
    return found;
}

void dispatchPointer() {
    Press& press = perRun<State>().press;
    const Vec2 position = pointer::worldPosition();
    if (pointer::pressed()) {
        // Only a hit claims the pointer; a press beside the UI stays free for others.
        if (Node* hit = HitMap(liveCanvases()).topAt(position)) {
            pointer::claim();
            press.begin(*hit, position);
        }
    } else if (pointer::released()) {
        // A control that a popup or the overlay has covered since the press is not clicked.
        press.end(position, !pointer::cancelled() && press.control() && isReachable(*press.control()));
    } else if (pointer::held()) {
        press.move(position);
    }
}

void layOut() {
    // Cleared before the layout, so that a canvas enlisted while it runs raises the flag again.
    perRun<State>().hasNewCanvas = false;
    for (Canvas* canvas : liveCanvases()) canvas->layOut();
}

void layOutNewCanvases() {
    if (perRun<State>().hasNewCanvas) layOut();
}

void enlist(Canvas& canvas) {
    State& state = perRun<State>();
    // Raised for a known canvas too: it may have been disabled and enabled again before any query
    // dropped it.
    state.hasNewCanvas = true;
    if (std::find(state.canvases.begin(), state.canvases.end(), Ref<Canvas>(canvas)) == state.canvases.end())
        state.canvases.emplace_back(canvas);
}

} // namespace nursery::ui
