/*
 * Settles what a graphic covers: a rectangle with a size wins over the natural area.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"

namespace nursery {

Rect Graphic::area() const {
    const auto* rect = node().get<UiRect>();
    return rect && rect->size() != Vec2(0) ? rect->local() : naturalArea();
}

} // namespace nursery
