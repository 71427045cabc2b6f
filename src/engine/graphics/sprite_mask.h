#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace nursery {

/// The opaque part of a sprite, not itself drawn, as a window for the renderers nearby that have `insideMasks`.
class SpriteMask : public Component {
public:
    explicit SpriteMask(Sprite sprite = {}) : sprite(std::move(sprite)) {}

    Sprite sprite;
};

} // namespace nursery
