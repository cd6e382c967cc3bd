/*
 * Keeps a mesh's vertices and indices in memory and brings the driver's copy up to date only when
 * the mesh is drawn. The Edit methods load the contents and mark that copy as stale; Submit then
 * calls Upload before it draws. Bounds are computed on demand and dropped when the vertices may
 * change. An asset's contents can also be released, swapped for fresh ones or blanked, and each of
 * these resets the same state.
 */
#include "graphics/mesh.h"

#include <GLES3/gl3.h>

#include "base/immortal.h"
#include "base/types/class.h"
#include "content/importer.h"

namespace vorn {
namespace {

struct Attribute {
    GLint components;
    GLenum type;
    std::size_t offset;
};

// The place in this table is the attribute location: 0 for position, 1 for normal, up to 7 for
// uv3. Shaders must use the same numbers, so a new entry belongs at the end.
constexpr Attribute kAttributes[] = {
    {3, GL_FLOAT, offsetof(Vertex, position)}, {3, GL_FLOAT, offsetof(Vertex, normal)},
    {4, GL_FLOAT, offsetof(Vertex, tangent)},  {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {2, GL_FLOAT, offsetof(Vertex, uv0)},      {2, GL_FLOAT, offsetof(Vertex, uv1)},
    {2, GL_FLOAT, offsetof(Vertex, uv2)},      {2, GL_FLOAT, offsetof(Vertex, uv3)},
};

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

template <class T>
void Fill(GLenum binding, GlObject& buffer, const std::vector<T>& elements) {
    // The buffer is made on first use and kept afterwards. glBufferData replaces its whole store,
    // so the size may change from one upload to the next.
    if (!buffer) buffer = GlObject(GlObject::Sort::Buffer);
    glBindBuffer(binding, buffer);
    glBufferData(binding, std::ssize(elements) * sizeof(T), elements.data(), GL_DYNAMIC_DRAW);
}

// Scripts and files give one member of all vertices at a time. The positions decide how many there are.
template <class T, T Vertex::*Member, bool Resizes = false>
void DescribeChannel(Class<Mesh, Asset>& type, const char* name) {
    const auto get = [](const Mesh& mesh) {
        std::vector<T> values;
        for (const Vertex& vertex : mesh.Vertices()) values.push_back(vertex.*Member);
        return values;
    };
    const auto set = [](Mesh& mesh, const std::vector<T>& values) {
        std::vector<Vertex>& vertices = mesh.EditVertices();
        // Positions set the vertex count, and so does any channel while there are no vertices.
        // With 4 vertices, 3 positions leave 3 vertices, but 3 normals throw.
        if (vertices.empty() || Resizes) vertices.resize(values.size());
        if (values.size() != vertices.size()) {
            throw Error("{} values for {} vertices", values.size(), vertices.size());
        }
        for (std::size_t index = 0; index < values.size(); ++index) vertices[index].*Member = values[index];
    };
    type.Property(name, get, set, Stored);
}

}  // namespace

Mesh& Mesh::UnitQuad() {
    static Immortal<Ref<Mesh>> shared;
    Ref<Mesh>& quad = *shared;
    if (!quad) {
        quad = New<Mesh>();
        quad->SetName("UnitQuad");
        // The corners go clockwise from the bottom left, and both triangles, 0-1-2 and 2-3-0, keep
        // that order, so the front faces a viewer who sees x to the right and y up.
        for (const Vector2 corner : {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
            quad->m_vertices.push_back({.position = ToVector3(corner), .uv0 = corner});
        }
        quad->m_indices = {0, 1, 2, 2, 3, 0};
    }
    return *quad;
}

// The marks are reset here, not when the vector is written. A reference kept past the next Submit
// or GetBounds can change vertices without either noticing, so call this again for each round of
// edits.
std::vector<Vertex>& Mesh::EditVertices() {
    EnsureLoaded();
    m_uploaded = false;
    m_bounds.reset();
    return m_vertices;
}

// The bounds stay, since they depend on the vertices alone.
std::vector<int>& Mesh::EditIndices() {
    EnsureLoaded();
    m_uploaded = false;
    return m_indices;
}

void Mesh::Clear() {
    EditVertices().clear();
    EditIndices().clear();
}

Bounds Mesh::GetBounds() const {
    EnsureLoaded();
    if (m_vertices.empty()) return {};
    if (!m_bounds) {
        // Starts from the first vertex, not from an empty box at the origin, which would stretch
        // the bounds to (0, 0, 0). Vertices that no triangle uses count too.
        m_bounds = {m_vertices.front().position, {}};
        for (const Vertex& vertex : m_vertices) m_bounds->Encapsulate(vertex.position);
    }
    return *m_bounds;
}

void Mesh::Submit(IndexRange range) {
    EnsureLoaded();
    if (!m_uploaded) Upload();
    const int total = static_cast<int>(m_indices.size());
    // Both clamps keep the draw inside the index buffer. With 6 indices the default range draws 6,
    // a start of 3 with the default count draws 3, and a start of 10 becomes 6 and draws none.
    const int first = Clamp(range.first, 0, total);
    glBindVertexArray(m_layout);
    // The last argument is an offset in bytes into the bound index buffer, passed as a pointer:
    // index 3 is byte 12.
    glDrawElements(GL_TRIANGLES, Clamp(range.count, 0, total - first), GL_UNSIGNED_INT,
                   BufferOffset(first * sizeof(int)));
}

// What it holds now: nothing while it is unloaded.
std::int64_t Mesh::MemorySize() const {
    return std::span(m_vertices).size_bytes() + std::span(m_indices).size_bytes();
}

bool Mesh::ReleaseContents() {
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<Vertex>().swap(m_vertices);
    std::vector<int>().swap(m_indices);
    m_bounds.reset();
    m_layout = GlObject();
    m_vertexBuffer = GlObject();
    m_indexBuffer = GlObject();
    m_uploaded = false;
    return true;
}

// The asset given must be a Mesh, as the cast does not check. It leaves with the old contents,
// while the driver objects stay here and are refilled by the next upload.
void Mesh::TakeContents(Asset& fresh) {
    auto& copy = static_cast<Mesh&>(fresh);
    m_vertices.swap(copy.m_vertices);
    m_indices.swap(copy.m_indices);
    m_bounds.reset();
    m_uploaded = false;
}

// Unlike ReleaseContents, this keeps the vectors' capacity and the driver objects for reuse.
void Mesh::BlankContents() {
    m_vertices.clear();
    m_indices.clear();
    m_bounds.reset();
    m_uploaded = false;
}

void Mesh::Upload() {
    // The driver would read past the end of the buffer.
    for (const int index : m_indices) {
        if (index < 0 || index >= std::ssize(m_vertices)) {
            throw Error("the mesh \"{}\" has no vertex {}", Name(), index);
        }
    }
    if (!m_layout) m_layout = GlObject(GlObject::Sort::VertexArray);
    // The vertex array must be bound before the rest: it records the index buffer binding and,
    // through glVertexAttribPointer, the vertex buffer bound at that moment. Submit then has to
    // bind only the vertex array.
    glBindVertexArray(m_layout);
    Fill(GL_ARRAY_BUFFER, m_vertexBuffer, m_vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer, m_indices);
    for (GLuint location = 0; const auto& [components, type, offset] : kAttributes) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalised, so a colour byte of 255 reaches the shader as
        // 1.0.
        glVertexAttribPointer(location++, components, type, type != GL_FLOAT, sizeof(Vertex),
                              BufferOffset(offset));
    }
    // Set last, so that a mesh refused above stays marked as stale and is checked again at the
    // next draw.
    m_uploaded = true;
}

void Vertex::Describe(Class<Vertex>& type) {
    type.Constructor<>()
        .Field("position", &Vertex::position, Stored)
        .Field("normal", &Vertex::normal, Stored)
        .Field("tangent", &Vertex::tangent, Stored)
        .Field("color", &Vertex::color, Stored)
        .Field("uv0", &Vertex::uv0, Stored)
        .Field("uv1", &Vertex::uv1, Stored)
        .Field("uv2", &Vertex::uv2, Stored)
        .Field("uv3", &Vertex::uv3, Stored);
}

void Mesh::Describe(Class<Mesh, Asset>& type) {
    // Only this channel passes true and so may change the number of vertices once there are some.
    DescribeChannel<Vector3, &Vertex::position, true>(type, "positions");
    DescribeChannel<Vector3, &Vertex::normal>(type, "normals");
    DescribeChannel<Vector4, &Vertex::tangent>(type, "tangents");
    DescribeChannel<Color32, &Vertex::color>(type, "colors");
    DescribeChannel<Vector2, &Vertex::uv0>(type, "uv0");
    DescribeChannel<Vector2, &Vertex::uv1>(type, "uv1");
    DescribeChannel<Vector2, &Vertex::uv2>(type, "uv2");
    DescribeChannel<Vector2, &Vertex::uv3>(type, "uv3");
    type.Constructor<>()
        .Method("Clear", &Mesh::Clear)
        .Property(
            "triangles", [](const Mesh& mesh) { return mesh.m_indices; },
            [](Mesh& mesh, std::vector<int> indices) { mesh.EditIndices() = std::move(indices); }, Stored)
        .Property("vertexCount", [](const Mesh& mesh) { return static_cast<int>(mesh.m_vertices.size()); })
        .Property("bounds", &Mesh::GetBounds);
}

const Described<Vertex> kVertex("Engine.Vertex");
const Described<Mesh> kMesh("Engine.Mesh");
const Importer kMeshes({".mesh"}, &ImportStored<Mesh>);

}  // namespace vorn
