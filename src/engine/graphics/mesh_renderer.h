#pragma once

#include "engine/graphics/batch.h"
#include "engine/graphics/renderer.h"

namespace nursery {

/// Flat triangles in a node's own space, and the picture on them.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    TexturePtr texture;

    /// Covers a sprite, whose transparency gives the shape.
    static Mesh of(const Sprite& sprite);
};

/// Draws a mesh.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(Mesh mesh = {}) : mesh(std::move(mesh)) {}

    Mesh mesh;
    MaterialPtr material;

    void draw(Batch& batch, const Affine& toWorld) override;
};

} // namespace nursery
