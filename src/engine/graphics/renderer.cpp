/*
 * Draws the current world's renderers back to front, clipped by sprite masks where they ask for
 * it. Each frame a new pass walks the active trees once, noting every renderer with its world
 * transform and depth and every mask with its transform, then sorts the renderers and hands them
 * to the batch. The order of layer names is kept per run and is read anew whenever a depth is
 * worked out. For two single renderers the same order is found without a pass, by comparing depths
 * and then places in the tree.
 */
#include "engine/graphics/renderer.h"

#include "engine/graphics/batch.h"
#include "engine/graphics/draw_pass.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/scene/world.h"

namespace nursery {
namespace {

struct SortingLayers {
    std::vector<std::string> names{"Default", "UI"};
};

/// The sorting layer's place and the sorting order.
using Depth = std::pair<int, int>;

// A layer that is not in the list gets the place after the last one, 2 with the two default names,
// and so sorts in front of them all.
Depth depthOf(const Renderer& renderer) {
    const auto& names = perRun<SortingLayers>().names;
    const auto layer = std::find(names.begin(), names.end(), renderer.sortingLayer);
    if (layer == names.end()) faults::missing("sorting layer", renderer.sortingLayer);
    return {int(layer - names.begin()), renderer.sortingOrder};
}

/// The indices that lead from the list of roots down to a component, which compare as the tree is ordered.
std::vector<int> placeInTree(const Component& component) {
    const Node* node = &component.node();
    const auto& components = node->components();
    // The first of three components gets -3 and the last -1, while a child's index starts at 0.
    const auto own = std::find_if(components.begin(), components.end(), [&](auto& c) { return c.get() == &component; });
    // Below zero, as a node's components come before its children.
    std::vector<int> place{int(own - components.end())};
    // Collected from the component upwards, then reversed, because vectors compare from their
    // first element and the root has to decide first.
    for (; node->parent(); node = node->parent()) place.push_back(node->siblingIndex());
    const auto& roots = World::current().roots();
    place.push_back(int(std::find(roots.begin(), roots.end(), node) - roots.begin()));
    std::reverse(place.begin(), place.end());
    return place;
}

/// One frame's renderers and masks, gathered in a single walk of the trees.
class DrawPass {
public:
    DrawPass() {
        for (const Node* root : World::current().roots()) gather(*root, {});
        // Must be stable: items were gathered in tree order, and those of equal depth have to keep
        // it.
        std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
    }

    void draw(Batch& batch) const {
        MaskRange open;
        for (const Item& item : items_) {
            if (item.renderer->insideMasks && item.masks.empty()) continue;
            // Neighbours in the order that share a range share one pushed mask, which is popped
            // only when the range changes or the list ends.
            if (item.masks != open) {
                if (!open.empty()) batch.popMask();
                open = item.masks;
                if (!open.empty()) batch.pushMask([&] { drawMasks(batch, open); });
            }
            faults::guarded([&] { item.renderer->draw(batch, item.toWorld); });
        }
        if (!open.empty()) batch.popMask();
    }

private:
    /// A stretch of `masks_`: those on and below one node.
    struct MaskRange {
        std::size_t begin = 0, end = 0;

        bool empty() const { return begin == end; }
        bool operator==(const MaskRange&) const = default;
    };

    struct Item {
        Renderer* renderer;
        Affine toWorld;
        Depth depth;
        MaskRange masks;
    };

    // An inactive node cuts off everything below it, masks included.
    void gather(const Node& node, const Affine& parentToWorld) {
        if (!node.isActiveInTree()) return;
        const Affine toWorld = parentToWorld * node.toParent();
        const std::size_t firstItem = items_.size(), firstMask = masks_.size();
        for (const auto& component : node.components()) {
            if (!component->isActiveAndEnabled()) continue;
            if (auto* renderer = dynamic_cast<Renderer*>(component.get()))
                items_.push_back({renderer, toWorld, depthOf(*renderer)});
            else if (const auto* mask = dynamic_cast<const SpriteMask*>(component.get()))
                masks_.emplace_back(mask, toWorld);
        }
        for (const Node* child : node.children()) gather(*child, toWorld);

        // The children have been through this already, so an item that found masks lower down
        // keeps them, and only those still without any take this node's. If `masks_` grew from 2
        // to 5 here, they get the range from 2 to 5.
        if (masks_.size() == firstMask) return;
        for (Item& item : std::span(items_).subspan(firstItem))
            if (item.renderer->insideMasks && item.masks.empty()) item.masks = {firstMask, masks_.size()};
    }

    void drawMasks(Batch& batch, MaskRange range) const {
        for (std::size_t i = range.begin; i < range.end; ++i) batch.sprite(masks_[i].first->sprite, masks_[i].second);
    }

    std::vector<Item> items_;
    std::vector<std::pair<const SpriteMask*, Affine>> masks_;
};

} // namespace

void setSortingLayers(std::vector<std::string> names) {
    perRun<SortingLayers>().names = std::move(names);
}

bool isDrawnOver(const Renderer& a, const Renderer& b) {
    const Depth depthA = depthOf(a), depthB = depthOf(b);
    return depthA != depthB ? depthA > depthB : placeInTree(a) > placeInTree(b);
}

void drawRenderers(Batch& batch) {
    DrawPass().draw(batch);
}

} // namespace nursery
