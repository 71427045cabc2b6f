/*
 * Draws a text as one sprite and keeps its picture from frame to frame, setting it anew only when
 * something in its order differs.
 */
#include "engine/text/text.h"

#include <cmath>

#include "engine/graphics/batch.h"
#include "engine/graphics/camera.h"
#include "engine/text/text_picture.h"

namespace nursery {
namespace {

/// In steps, so that resizing the window or a view's animation does not set the text anew each frame.
float densityOnScreen() {
    // Rounded up to halves: a factor of 1.6 gives 3.2, then 4, then a density of 2. Small windows
    // still get 1.5.
    const Vec2 factors = screen::size() / Camera::designArea;
    return glm::clamp(std::ceil(std::min(factors.x, factors.y) * 2) / 2, 1.5f, 3.0f);
}

} // namespace

void Text::draw(Batch& batch, const Affine& toWorld, Color tint) {
    if (text.empty()) return;
    const Rect room = area();
    const TextPicture::Order order{.text = text,
                                   .font = font,
                                   .fontSize = fontSize,
                                   .room = glm::round(room.size()),
                                   .lineAlignment = alignment.x,
                                   .shrinkToFit = shrinkToFit,
                                   .thickening = thickening,
                                   .density = densityOnScreen()};
    if (!picture_ || picture_->order != order) picture_ = std::make_shared<TextPicture>(order);

    // `size` leaves out the texture's even margin, so the lines themselves meet the edge: at
    // alignment 0 a block 80 wide is centred 40 from `room.min`.
    const Vec2 centre = room.min + (room.size() - picture_->size) * alignment + picture_->size / 2.0f;
    batch.sprite(Sprite::of(picture_->texture, order.density), toWorld * Affine{.origin = centre}, tint * color);
}

} // namespace nursery
