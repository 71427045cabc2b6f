#pragma once

#include "engine/graphics/sprite_renderer.h"

namespace nursery {

/// A sprite with a share cut off each side, from 0 to 1. Tweening one wipes the picture in or out.
class ClippedSprite : public SpriteRenderer {
public:
    using SpriteRenderer::SpriteRenderer;

    float clipLeft = 0, clipRight = 0, clipUp = 0, clipDown = 0;

    void draw(Batch& batch, const Affine& toWorld) override;
};

} // namespace nursery
