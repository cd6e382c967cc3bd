// The mesh of a graphic, in the space of its rectangle.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "graphics/mesh.h"

namespace vorn {

using Quad = std::array<Vertex, 4>;

class VertexList final : public Object {
public:
    int Count() const { return static_cast<int>(m_vertices.size()); }
    // Good until a vertex is added.
    std::span<Vertex> Vertices() { return m_vertices; }
    std::span<const Vertex> Vertices() const { return m_vertices; }
    // Three to a triangle.
    std::span<const int> Indices() const { return m_indices; }
    // Throws for an index out of range.
    Vertex& At(int index);

    // Keeps the memory.
    void Clear();
    // Makes room for that many vertices, and the indices of their quads, without growing by more.
    void Reserve(int vertices);
    void AddVertex(Vertex vertex) { m_vertices.push_back(vertex); }
    // Of vertices that it has already.
    void AddTriangle(int first, int second, int third);
    // With the triangles (0, 1, 2) and (2, 3, 0).
    void AddQuad(const Quad& quad);
    // Bottom left, top left, top right, bottom right.
    void AddQuad(const Rect& area, Color32 color, const Rect& uv);

    // A stream has three vertices to a triangle, and shares none.
    void GetTriangleStream(std::vector<Vertex>& stream) const;
    void AddTriangleStream(std::span<const Vertex> stream);

    static void Describe(Class<VertexList>& type);

private:
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
};

}  // namespace vorn
