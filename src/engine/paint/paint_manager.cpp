/*
 * Passes each call straight on to the surface and keeps no state of its own; visibility belongs to
 * the surface's node, apart from whether it is paintable.
 */
#include "engine/paint/paint_manager.h"

#include "engine/scene/node.h"

namespace nursery {

void PaintManager::SetPatternPaint(TexturePtr texture) {
    surface->pattern = std::move(texture);
}

void PaintManager::SetPaintable(bool isOn) {
    surface->paintable = isOn;
}

void PaintManager::SetVisiable(bool isOn) {
    surface->node().setActive(isOn);
}

void PaintManager::SetClearColor() {
    surface->clear();
}

} // namespace nursery
