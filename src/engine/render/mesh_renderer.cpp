/*
 * Draws a mesh by copying out one vertex for each index; at() throws for a bad index, negative
 * ones included.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/object.h"

namespace hall {

void MeshRenderer::Draw(DrawList& list) {
    if (!material) return;
    std::vector<Vertex> corners;
    for (const int index : mesh.triangles) corners.push_back(mesh.vertices.at(static_cast<size_t>(index)));
    list.AddTriangles(nullptr, corners, Self().ToWorld(), material.get());
}

}  // namespace hall
