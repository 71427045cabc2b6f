/*
 * Hands its sprite to the batch with its own colour and material.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/batch.h"

namespace nursery {

void SpriteRenderer::draw(Batch& batch, const Affine& toWorld) {
    batch.sprite(sprite, toWorld, color, material.get());
}

} // namespace nursery
