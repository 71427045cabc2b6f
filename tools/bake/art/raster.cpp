/*
 * Renders sprites with librsvg into pictures and works out where the sheet's origin falls in each.
 * A sprite with a box is drawn to that box as it stands. One without is measured first, drawn with
 * a margin, and cut to its ink, with a wider margin for as long as the ink touches the edge.
 * Failures surface as exceptions that carry the sprite's id.
 */
#include "art/raster.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace nursery::bake {
namespace {

constexpr int kLargestSprite = 4096;
// Looser than the final limit, since a picture yet to be trimmed still has its margins.
constexpr int kLargestSearch = 6000;

void check(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

/// A sheet as the renderer sees it through one view box. The renderer cuts translucent groups to that box and gives
/// each a buffer of its size, so every sprite gets a view of its own.
class View {
public:
    View(const Sheet& sheet, const Box& box) {
        const std::string text =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                        R"(viewBox="{} {} {} {}" preserveAspectRatio="none"{}>{}</svg>)",
                        box.x, box.y, box.width, box.height, sheet.rootAttributes, sheet.body);
        GError* error = nullptr;
        handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
        check(error);
    }

    /// Bounds that hold the shapes and their strokes; they know nothing of clipping and blur.
    Box bounds(const std::string& id, const Box& box) const {
        // With a viewport the size of the box, one pixel is one unit, so adding the box's corner
        // turns the result into sheet coordinates.
        const RsvgRectangle viewport{0, 0, box.width, box.height};
        RsvgRectangle ink{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(handle_.get(), ("#" + id).c_str(), &viewport, &ink, nullptr, &error);
        check(error);
        return {box.x + ink.x, box.y + ink.y, ink.width, ink.height};
    }

    Image draw(const std::string& id, int width, int height) const {
        Image image(width, height);
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        GError* error = nullptr;
        rsvg_handle_render_layer(handle_.get(), canvasOn(image).get(), ("#" + id).c_str(), &viewport, &error);
        check(error);
        return image;
    }

private:
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_{nullptr, g_object_unref};
};

void checkSize(double width, double height, int largest) {
    if (width <= largest && height <= largest) return;
    throw std::runtime_error(
        fmt::format("{:.0f} x {:.0f} pixels is more than {}; give it a data-box or a smaller data-scale", width, height,
                    kLargestSprite));
}

Picture drawBoxed(const Sheet& sheet, const SpriteSource& sprite, const Box& box) {
    // Rounding changes the scale slightly, so the pivot uses the real ratio: a box 10.3 wide from
    // -5.15 at scale 2 becomes 21 pixels, with its pivot at 5.15 * 21 / 10.3 = 10.5. A sliver
    // still gets one pixel.
    const double width = std::max(1.0, std::round(box.width * sprite.scale));
    const double height = std::max(1.0, std::round(box.height * sprite.scale));
    // Checked before the image is allocated and the sizes are cast to int.
    checkSize(width, height, kLargestSearch);
    return {sprite, View(sheet, box).draw(sprite.id, static_cast<int>(width), static_cast<int>(height)),
            -box.x * width / box.width, -box.y * height / box.height};
}

/// Cuts the picture to its ink and one clear pixel around it; false when the ink reaches the picture's edge.
bool trim(Picture& picture) {
    const Image& image = picture.image;
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!image.at(x, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) throw std::runtime_error("it draws nothing; an empty sprite needs a data-box");
    // Ink at the edge may go on beyond it, so the picture is left untouched for the caller to draw
    // again.
    if (left == 0 || top == 0 || right == image.width - 1 || bottom == image.height - 1) return false;

    // Ink in columns 10 to 19 gives a width of 12. Pasting at -9 puts column 10 at column 1, and
    // the pivot moves left by the same 9.
    Image cut(right - left + 3, bottom - top + 3);
    paste(cut, image, 1 - left, 1 - top);
    picture.image = std::move(cut);
    picture.pivotX -= left - 1;
    picture.pivotY -= top - 1;
    return true;
}

Picture drawTrimmed(const Sheet& sheet, const SpriteSource& sprite, const Box& bounds) {
    const double scale = sprite.scale;
    // The measured bounds leave out blur, so the margin grows from 8 pixels to 32, 128 and on
    // until the ink is clear of the edge. The size check in drawBoxed ends the loop: a margin of
    // 8192 alone passes the search limit.
    for (double margin = 8;; margin *= 4) {
        // The box lies on whole pixels, and so does the pivot.
        const Box box{(std::floor(bounds.x * scale) - margin) / scale, (std::floor(bounds.y * scale) - margin) / scale,
                      (std::ceil(bounds.width * scale) + 2 * margin) / scale,
                      (std::ceil(bounds.height * scale) + 2 * margin) / scale};
        Picture picture = drawBoxed(sheet, sprite, box);
        if (trim(picture)) return picture;
    }
}

} // namespace

std::vector<Picture> rasterise(const Sheet& sheet) {
    const Box probe{0, 0, 64, 64};
    // One view serves to measure all sprites, as bounds are not cut to the box; drawing needs a
    // view for each.
    const View measure(sheet, probe);
    std::vector<Picture> pictures;
    for (const SpriteSource& sprite : sheet.sprites) {
        try {
            pictures.push_back(sprite.box ? drawBoxed(sheet, sprite, *sprite.box)
                                          : drawTrimmed(sheet, sprite, measure.bounds(sprite.id, probe)));
            // Trimmed pictures meet the final limit only here, once their margins are gone.
            checkSize(pictures.back().image.width, pictures.back().image.height, kLargestSprite);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("sprite \"{}\": {}", sprite.id, error.what()));
        }
    }
    return pictures;
}

} // namespace nursery::bake
