/*
 * Loads an SVG with librsvg, renders it into a square image and writes that as a PNG.
 */
#include "icon.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

#include "art/image.h"

namespace nursery::bake {

void drawIcon(const fs::path& svg, int size, const fs::path& png) {
    if (size < 1 || size > 4096) throw std::runtime_error("an icon is 1 to 4096 pixels wide");
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(rsvg_handle_new_from_file(svg.c_str(), &error),
                                                                        g_object_unref);
    Image image(size, size);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
    // Loading and drawing share one error: after a failed load there is no handle, drawing is
    // skipped, and the check below throws the loader's message.
    if (handle) rsvg_handle_render_document(handle.get(), canvasOn(image).get(), &viewport, &error);
    if (error) {
        // Copied first, because g_error_free also frees the text.
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
    writePng(std::move(image), png);
}

} // namespace nursery::bake
