/*
 * Makes a quad of a sprite, and hands a mesh's triangles to the batch in world space.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/graphics/quad.h"

namespace nursery {

Mesh Mesh::of(const Sprite& sprite) {
    const auto corners = quadOf(sprite, {}, {});
    return {{corners.begin(), corners.end()}, {quadIndices.begin(), quadIndices.end()}, sprite.texture};
}

void MeshRenderer::draw(Batch& batch, const Affine& toWorld) {
    // Moved in a copy, since the mesh stays in the node's space.
    std::vector<Vertex> placed = mesh.vertices;
    for (Vertex& vertex : placed) vertex.position = toWorld.point(vertex.position);
    batch.triangles(mesh.texture, placed, mesh.indices, material.get());
}

} // namespace nursery
