/*
 * Draws the sprites of one sheet onto a single contact picture. previewSheet first places all
 * cells in rows from left to right, since the height of the picture is known only after the last
 * one, and then draws them.
 */
#include "preview.h"

#include <fmt/core.h>

#include <algorithm>

#include "art/raster.h"

namespace nursery::bake {
namespace {

constexpr double kWidth = 1600, kGap = 16, kLabelHeight = 32, kLetterWidth = 7.3, kLargestCell = 776;

/// A sprite's place on the contact sheet.
struct Cell {
    Picture* picture;
    std::string measures;
    double x, y, zoom;
};

/// The nearest folder above the sheet that has the shared style; for a sheet that lies elsewhere, ./assets.
fs::path assetsOf(const fs::path& source) {
    // Starts at the sheet's own path and climbs until the file system's root, which has no
    // relative path, ends the loop.
    for (fs::path folder = fs::absolute(source); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / "style.css")) return folder;
    }
    return "assets";
}

void draw(cairo_t* cr, const Cell& cell) {
    Picture& picture = *cell.picture;
    cairo_save(cr);
    cairo_translate(cr, cell.x, cell.y);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.2);
    cairo_move_to(cr, 0, 11);
    cairo_show_text(cr, picture.source.id.c_str());
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.45);
    cairo_move_to(cr, 0, 25);
    cairo_show_text(cr, cell.measures.c_str());

    cairo_translate(cr, 0, kLabelHeight);
    cairo_scale(cr, cell.zoom, cell.zoom);
    cairo_rectangle(cr, 0, 0, picture.image.width, picture.image.height);
    cairo_set_source_rgb(cr, 0.78, 0.83, 0.87);
    cairo_fill(cr);
    // The canvas is a temporary that ends with this statement; cairo's source pattern keeps its
    // own reference to the surface.
    cairo_set_source_surface(cr, cairo_get_target(canvasOn(picture.image).get()), 0, 0);
    cairo_paint(cr);

    // Lengths are divided by the zoom because the drawing is already scaled: the cross stays 12
    // pixels across, with lines of 1.5, at any zoom.
    const double arm = 6 / cell.zoom;
    cairo_move_to(cr, picture.pivotX - arm, picture.pivotY);
    cairo_rel_line_to(cr, 2 * arm, 0);
    cairo_move_to(cr, picture.pivotX, picture.pivotY - arm);
    cairo_rel_line_to(cr, 0, 2 * arm);
    cairo_set_source_rgb(cr, 0.9, 0, 0.6);
    cairo_set_line_width(cr, 1.5 / cell.zoom);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace

void previewSheet(const fs::path& source, const fs::path& png) {
    std::vector<Picture> pictures = rasterise(loadSheet(source, assetsOf(source)));
    std::vector<Cell> cells;
    double x = kGap, y = kGap, bottom = kGap;
    for (Picture& picture : pictures) {
        const Image& image = picture.image;
        const double scale = picture.source.scale;
        // 1 / scale shows a sprite at its design size, unless its longer side would pass 776
        // pixels. Two such cells and three gaps just fill a row: 2 x 776 + 3 x 16 = 1600.
        const double zoom = std::min(1 / scale, kLargestCell / std::max(image.width, image.height));
        // At scale 1.5, an image 300 pixels wide with its pivot at 150 reads as 200 wide at -100,
        // which is its left edge seen from the pivot.
        const std::string measures =
            fmt::format("{:.0f}x{:.0f} at {:.0f},{:.0f}", image.width / scale, image.height / scale,
                        -picture.pivotX / scale, -picture.pivotY / scale);
        const double width =
            std::max(image.width * zoom, kLetterWidth * std::max(picture.source.id.size(), measures.size()));
        // bottom lies below the tallest cell so far, so the new row overlaps none.
        if (x + width + kGap > kWidth) {
            x = kGap;
            y = bottom;
        }
        // The cell points into pictures, which must not change in size from here on.
        cells.push_back({&picture, measures, x, y, zoom});
        x += width + kGap;
        bottom = std::max(bottom, y + kLabelHeight + image.height * zoom + kGap);
    }

    Image contact(static_cast<int>(kWidth), static_cast<int>(bottom));
    std::ranges::fill(contact.pixels, 0xffe6ecf0);
    const Canvas canvas = canvasOn(contact);
    cairo_select_font_face(canvas.get(), "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas.get(), 12);
    for (const Cell& cell : cells) draw(canvas.get(), cell);
    writePng(contact, png);
}

} // namespace nursery::bake
