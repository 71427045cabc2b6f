#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/texture.h"

namespace nursery {

struct SpriteShape;

/// A part of a texture with a size and a pivot. It is a cheap value; an empty one draws nothing.
struct Sprite {
    std::string path;
    TexturePtr texture;
    /// The part, in texture coordinates from the bottom left.
    Rect uv{Vec2(0), Vec2(1)};
    /// Its edges from the pivot, in world units.
    Rect bounds;
    /// A part, in texture coordinates like `uv`, that every read of the texture's pixels as they came finds opaque,
    /// at any size; empty where none is known.
    Rect opaque;
    /// Where it may show anything; none where that is all of it, or not known.
    std::shared_ptr<const SpriteShape> shape;

    /// The sprite of a resource path; a missing one is recorded as a fault and is empty.
    static Sprite load(std::string_view path);
    /// The same where absence is a normal answer.
    static Sprite find(std::string_view path);
    /// Every sprite directly inside a resource folder.
    static std::vector<Sprite> loadFolder(std::string_view folder);
    /// A whole texture, with its pivot in the middle.
    static Sprite of(TexturePtr texture, float texturePixelsPerUnit = pixelsPerUnit);

    explicit operator bool() const { return texture != nullptr; }
    /// The last step of the path.
    std::string name() const { return path.substr(path.rfind('/') + 1); }
    /// In design pixels.
    Vec2 nativeSize() const { return bounds.size() * pixelsPerUnit; }
    /// Only what lies inside `area` (from the pivot, in world units), and a few pixels around it, on a texture that
    /// holds no more of the content file. Itself where that is all of it, or where its pixels are not those of a file.
    Sprite within(Rect area) const;
    /// A new texture that holds just this sprite's pixels, named like the sprite.
    TexturePtr cutOut() const;
};

} // namespace nursery
