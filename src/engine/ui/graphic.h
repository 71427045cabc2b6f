#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace nursery {

class Batch;

/// Something that a canvas draws.
class Graphic : public Component {
public:
    Color color;
    /// Whether it stops the pointer, as a panel or a blocker does. Controls need none: they are hit by themselves.
    bool raycastTarget = false;

    /// What it covers, in its node's space: the node's `UiRect`, or its natural area where that has no size.
    Rect area() const;

    /// `toWorld` maps the node's design pixels to the world; `tint` comes from the groups above and multiplies `color`.
    virtual void draw(Batch& batch, const Affine& toWorld, Color tint) = 0;

protected:
    virtual Rect naturalArea() const { return {}; }
};

} // namespace nursery
