/*
 * Asks EGL about the surface that the current context draws into: how large it is, and whether it
 * keeps its pixels after a swap. With no current display the answers are nothing and false.
 */
#include "engine/graphics/surface.h"

#include <EGL/egl.h>

namespace nursery::surface {

std::optional<Vec2> size() {
    const EGLDisplay display = eglGetCurrentDisplay();
    if (display == EGL_NO_DISPLAY) return std::nullopt;
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLint width = 0, height = 0;
    if (!eglQuerySurface(display, surface, EGL_WIDTH, &width) ||
        !eglQuerySurface(display, surface, EGL_HEIGHT, &height) || width <= 0 || height <= 0)
        return std::nullopt;
    return Vec2(width, height);
}

bool keepPixels() {
    const EGLDisplay display = eglGetCurrentDisplay();
    if (display == EGL_NO_DISPLAY) return false;
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLint behaviour = 0;
    // The setting is read back after it is made, and only the value that the surface then reports
    // counts.
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

} // namespace nursery::surface
