/*
 * Holds a mesh as vertices and a separate list of indices into them, three to a triangle. The
 * indices count from the start of the whole mesh, so each method that adds both has to read Count
 * at the right moment around its own insertion. The mesh can also be flattened to a stream without
 * shared vertices, and a stream can be appended to it.
 */
#include "uikit/canvas/vertex_list.h"

#include "base/types/class.h"

namespace vorn {

Vertex& VertexList::At(int index) {
    if (index < 0 || index >= Count()) throw Error("a mesh of {} vertices has no vertex {}", Count(), index);
    return m_vertices[index];
}

void VertexList::Clear() {
    m_vertices.clear();
    m_indices.clear();
}

void VertexList::Reserve(int vertices) {
    // A negative count would turn into a huge one in the unsigned cast, so it is taken as 0.
    const auto wanted = static_cast<std::size_t>(std::max(vertices, 0));
    if (wanted <= m_vertices.capacity()) return;
    // One that is called again and again still grows as a vector does.
    const std::size_t room = std::max(wanted, m_vertices.capacity() + m_vertices.capacity() / 2);
    m_vertices.reserve(room);
    // A quad has four vertices and six indices, so room for 100 vertices brings room for 150
    // indices.
    m_indices.reserve(room / 4 * 6);
}

void VertexList::AddTriangle(int first, int second, int third) {
    // All three are checked before the first is stored, so a bad index throws and leaves the mesh
    // as it was.
    for (const int index : {first, second, third}) At(index);
    for (const int index : {first, second, third}) m_indices.push_back(index);
}

void VertexList::AddQuad(const Quad& quad) {
    // The indices go in first, while Count is still the place of the quad's first corner: after 8
    // vertices they are 8, 9, 10, 10, 11, 8.
    for (const int corner : {0, 1, 2, 2, 3, 0}) m_indices.push_back(Count() + corner);
    m_vertices.insert(m_vertices.end(), quad.begin(), quad.end());
}

void VertexList::AddQuad(const Rect& area, Color32 color, const Rect& uv) {
    const auto corner = [&](float x, float y, Vector2 uv0) {
        return Vertex{.position = {x, y, 0}, .color = color, .uv0 = uv0};
    };
    AddQuad({corner(area.x, area.y, uv.Min()), corner(area.x, area.YMax(), {uv.x, uv.YMax()}),
             corner(area.XMax(), area.YMax(), uv.Max()), corner(area.XMax(), area.y, {uv.XMax(), uv.y})});
}

void VertexList::GetTriangleStream(std::vector<Vertex>& stream) const {
    stream.clear();
    for (const int index : m_indices) stream.push_back(m_vertices[index]);
}

void VertexList::AddTriangleStream(std::span<const Vertex> stream) {
    // An incomplete last triangle is dropped: of 7 vertices, 6 are taken.
    for (const Vertex& vertex : stream.first(stream.size() / 3 * 3)) {
        // Pushed before its vertex, so that Count is the index the vertex is about to get.
        m_indices.push_back(Count());
        m_vertices.push_back(vertex);
    }
}

void VertexList::Describe(Class<VertexList>& type) {
    // GetVertex returns a copy, so a change to the result reaches the mesh only through SetVertex.
    type.Constructor<>()
        .Property("vertexCount", &VertexList::Count)
        .Property("indexCount", [](VertexList& self) { return static_cast<int>(self.Indices().size()); })
        .Method(
            "GetVertex", [](VertexList& self, int index) { return self.At(index); }, Names("index"))
        .Method(
            "SetVertex", [](VertexList& self, int index, Vertex vertex) { self.At(index) = vertex; },
            Names("index", "vertex"))
        .Method("Clear", &VertexList::Clear)
        .Method("AddVertex", &VertexList::AddVertex, Names("vertex"))
        .Method("AddTriangle", &VertexList::AddTriangle, Names("first", "second", "third"));
}

const Described<VertexList> kVertexList("Engine.UI.VertexList");

}  // namespace vorn
