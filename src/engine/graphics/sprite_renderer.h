#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace nursery {

/// Draws a sprite with its pivot on the node.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(Sprite sprite = {}) : sprite(std::move(sprite)) {}

    Sprite sprite;
    Color color;
    MaterialPtr material;

    void draw(Batch& batch, const Affine& toWorld) override;
};

} // namespace nursery
