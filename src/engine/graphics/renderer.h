#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace nursery {

class Batch;

/// Names the sorting layers, back to front. Until then there are "Default" and, before it, "UI".
void setSortingLayers(std::vector<std::string> names);

/// A component that draws. Renderers are drawn by sorting layer, then by sorting order, then in tree order.
class Renderer : public Component {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    /// Shows only inside the sprite masks that are on or below the nearest node above that has any.
    bool insideMasks = false;

    /// `toWorld` is the node's transform.
    virtual void draw(Batch& batch, const Affine& toWorld) = 0;
};

/// Whether `a` is drawn over `b`.
bool isDrawnOver(const Renderer& a, const Renderer& b);

} // namespace nursery
