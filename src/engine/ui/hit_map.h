#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace nursery {

class Canvas;

/// Everything in some canvases that stops the pointer, as it lies at one moment.
class HitMap {
public:
    struct Entry {
        Node* node;
        Affine toLocal;
        Rect area;
        /// The part of the world where it can be hit at most: on screen, and inside the clips above it.
        Rect reach;

        bool contains(Vec2 world) const { return reach.contains(world) && area.contains(toLocal.point(world)); }
    };

    explicit HitMap(std::vector<Canvas*> canvases);

    /// Top-most first.
    const std::vector<Entry>& entries() const { return entries_; }
    /// The top-most node at a place in the world, or null.
    Node* topAt(Vec2 world) const;

private:
    void collect(Node& node, const Affine& toWorld, Rect clip);

    std::vector<Entry> entries_;
};

} // namespace nursery
