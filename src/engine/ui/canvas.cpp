/*
 * Fits a canvas to its view and draws the UI tree below it. Layout sizes, scales and places a
 * screen canvas from the main camera, then brings the rectangles below it up to date. Drawing
 * walks from parent to child and hands down a world transform and a tint, so a faded group or a
 * disabled control colours its whole subtree.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/graphics/batch.h"
#include "engine/scene/node.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui.h"

namespace nursery {
namespace {

/// What a node's groups and controls multiply its subtree by.
Color tintOf(const Node& node) {
    Color tint;
    if (const auto* group = node.get<CanvasGroup>()) tint.a = glm::clamp(group->alpha, 0.0f, 1.0f);
    if (const auto* control = node.get<Control>(); control && !control->interactable)
        tint = tint * control->disabledTint;
    return tint;
}

// A node's graphics are drawn before its children, which therefore cover them. An alpha of 0 drops
// the whole subtree, and a nested canvas is left out because it is drawn as a renderer of its own.
void drawTree(Batch& batch, Node& node, const Affine& toWorld, Color tint) {
    tint = tint * tintOf(node);
    if (tint.a <= 0) return;
    for (const auto& component : node.components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->isActiveAndEnabled())
            graphic->draw(batch, toWorld, tint);

    // The clip is pushed after the node's own graphics, so it cuts only the children.
    const auto* clip = node.get<RectClip>();
    const bool clips = clip && clip->isActiveAndEnabled();
    if (clips) batch.pushClip(UiRect::of(node).world());
    for (Node* child : node.children())
        if (child->isActive() && !child->get<Canvas>()) drawTree(batch, *child, toWorld * child->toParent(), tint);
    if (clips) batch.popClip();
}

// The scaler blends the two ratios by powers: a 16 by 4 view over a 100 by 100 reference gives
// 0.16 and 0.04, and a match of 0.5 yields 0.16 * sqrt(0.25) = 0.08.
float worldUnitsPerPixel(Vec2 viewSize, const CanvasScaler* scaler) {
    const Vec2 matching = viewSize / (scaler ? scaler->referenceResolution : Camera::designArea);
    if (!scaler) return std::min(matching.x, matching.y);
    return matching.x * std::pow(matching.y / matching.x, scaler->matchWidthOrHeight);
}

void fitToView(Node& node) {
    const Rect view = Camera::main().view();
    const float unit = worldUnitsPerPixel(view.size(), node.get<CanvasScaler>());
    UiRect& rect = UiRect::of(node);
    rect.sizeDelta = view.size() / unit;
    rect.followAnchor();
    const Affine above = node.parent() ? node.parent()->toWorld() : Affine{};
    // Divides out the scale of the nodes above, so that one design pixel measures `unit` in the
    // world.
    node.scale = unit / Vec2(glm::length(above.x), glm::length(above.y));
    node.setWorldPosition(view.centre());
}

} // namespace

Canvas::Canvas(Space space) : space(space) {
    sortingLayer = "UI";
}

Vec2 Canvas::size() const {
    return UiRect::of(node()).size();
}

void Canvas::layOut() {
    if (space == Space::Screen) fitToView(node());
    layOutTree(node());
}

void Canvas::onCreate() {
    layOut();
}

void Canvas::onEnable() {
    ui::enlist(*this);
}

void Canvas::draw(Batch& batch, const Affine& toWorld) {
    Color tint;
    // Starts at the parent, as `drawTree` applies the node's own tint.
    for (const Node* above = node().parent(); above; above = above->parent()) tint = tint * tintOf(*above);
    drawTree(batch, node(), toWorld, tint);
}

CanvasGroup& CanvasGroup::of(Node& node) {
    auto* group = node.get<CanvasGroup>();
    return group ? *group : node.add<CanvasGroup>();
}

} // namespace nursery
