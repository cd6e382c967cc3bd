// Triangles. The front of one is the side from which its corners run clockwise.
#pragma once

#include <span>
#include <vector>

#include "base/maths/color.h"
#include "base/maths/shapes.h"
#include "content/asset.h"
#include "graphics/gl_object.h"

namespace vorn {

struct Vertex {
    bool operator==(const Vertex&) const = default;

    static void Describe(Class<Vertex>& type);

    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0, uv1, uv2, uv3;
};

// A run of a mesh's indices. By default, all of them.
struct IndexRange {
    int first = 0;
    int count = std::numeric_limits<int>::max();
};

class Mesh final : public Asset {
public:
    // The square from (0, 0) to (1, 1), with the same texture coordinates. Shared.
    static Mesh& UnitQuad();

    std::span<const Vertex> Vertices() const {
        if (IsUnloaded()) EnsureLoaded();
        return m_vertices;
    }
    // Three to a triangle.
    std::span<const int> Indices() const {
        if (IsUnloaded()) EnsureLoaded();
        return m_indices;
    }
    // The same, to be changed until the mesh is next drawn. A mesh with an index that names no vertex is an
    // error to draw.
    std::vector<Vertex>& EditVertices();
    std::vector<int>& EditIndices();
    // Keeps its memory.
    void Clear();

    Bounds GetBounds() const;

    // For drawing: uploads what has changed, and draws with the current program.
    void Submit(IndexRange range);

    std::int64_t MemorySize() const override;

    static void Describe(Class<Mesh, Asset>& type);

private:
    // A mesh of a file lets go of its vertices and indices, and of the driver's copy, until it is next used.
    bool ReleaseContents() override;
    void TakeContents(Asset& fresh) override;
    void BlankContents() override;

    void Upload();

    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    mutable std::optional<Bounds> m_bounds;
    GlObject m_layout, m_vertexBuffer, m_indexBuffer;
    bool m_uploaded = false;
};

}  // namespace vorn
