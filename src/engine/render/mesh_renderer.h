#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace hall {

/// Triangles that share their corners.
struct Mesh {
    std::vector<Vertex> vertices;
    /// Three indices into the vertices for each triangle.
    std::vector<int> triangles;
};

/// Shows a mesh with a material. Both are made in code.
class MeshRenderer : public Drawable {
public:
    Mesh mesh;
    MaterialPtr material;

    void Draw(DrawList& list) override;
};

}  // namespace hall
