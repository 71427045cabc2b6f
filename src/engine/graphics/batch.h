#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"

namespace nursery {

/// A corner of a triangle, in the world.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Collects what a frame draws, back to front, into as few draw calls as it can.
class Batch {
public:
    virtual ~Batch() = default;

    /// Draws a sprite with its pivot at the origin of `toWorld`.
    virtual void sprite(const Sprite& sprite, const Affine& toWorld, Color tint = {},
                        const Material* material = nullptr) = 0;

    /// Draws triangles; without a texture, in their plain colours.
    virtual void triangles(const TexturePtr& texture, std::span<const Vertex> vertices,
                           std::span<const std::uint16_t> indices, const Material* material = nullptr) = 0;

    /// Until the matching pop, draws only where `shape` draws something opaque. Masks nest.
    virtual void pushMask(const std::function<void()>& shape) = 0;
    virtual void popMask() = 0;

    /// Until the matching pop, draws only inside a rectangle of the world. Clips nest.
    virtual void pushClip(const Rect& world) = 0;
    virtual void popClip() = 0;
};

} // namespace nursery
