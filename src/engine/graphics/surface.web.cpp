#include <emscripten.h>

#include "engine/graphics/surface.h"

namespace nursery::surface {

// The canvas's drawing buffer, which the browser may make smaller than the canvas where it is short of memory.
std::optional<Vec2> size() {
    const int width = EM_ASM_INT(return Module.ctx ? Module.ctx.drawingBufferWidth : 0);
    const int height = EM_ASM_INT(return Module.ctx ? Module.ctx.drawingBufferHeight : 0);
    if (width <= 0 || height <= 0) return std::nullopt;
    return Vec2(width, height);
}

// WebGL clears the canvas after each frame that draws into it, unless its context was made to preserve the drawing
// buffer, which the page asks for before the context is made. A frame that draws nothing leaves the canvas as it is
// either way.
bool keepPixels() {
    return EM_ASM_INT(return Module.ctx && Module.ctx.getContextAttributes().preserveDrawingBuffer ? 1 : 0);
}

} // namespace nursery::surface
