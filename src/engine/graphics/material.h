#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/graphics/texture.h"

namespace nursery {

/// A way to draw other than plainly: a shader and its named textures. Each texture spans the drawn sprite.
struct Material {
    /// Draws the sprite, or "_MainTex" in its place.
    static constexpr std::string_view spriteShader = "Sprite";
    /// Draws the sprite, multiplied by "_MainTexMiddle" where "_MaskTex" is opaque, so its ink stays on the paint.
    static constexpr std::string_view maskShader = "UI/MiddleFingerMask";

    std::string shader{spriteShader};
    std::map<std::string, TexturePtr, std::less<>> textures;
    /// Slides the picture, wrapping round; 1 is its whole width or height.
    Vec2 textureOffset{0};

    /// Null when unset.
    TexturePtr texture(std::string_view name) const {
        const auto found = textures.find(name);
        return found == textures.end() ? nullptr : found->second;
    }
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace nursery
