/*
 * Finds where a control can be hit, preferring its graphic's area to the bare rectangle.
 */
#include "engine/ui/control.h"

#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace nursery {

Rect Control::hitArea() const {
    Rect area;
    if (const auto* graphic = node().get<Graphic>())
        area = graphic->area();
    else if (const auto* rect = node().get<UiRect>())
        area = rect->local();
    // Both sides grow: 10 makes 100 pixels 120.
    return {area.min - hitPadding, area.max + hitPadding};
}

} // namespace nursery
