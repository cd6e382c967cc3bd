/*
 * Copies a mesh's triangles into arrays that Bullet can read and builds a search tree over them.
 * SetSharedMesh makes the copy once, MakeShape wraps its tree in a thin shape for the scale asked
 * for, and Awake supplies the renderer's mesh when none was set. The shapes point into the copy
 * without owning it, so it has to outlive them.
 */
#include "physics/mesh_collider.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include "base/types/class.h"
#include "graphics/renderer.h"
#include "physics/physics_world.h"

namespace vorn {

// The mesh's triangles as the collision world reads them, with the tree that it searches them by. The tree is
// built once; each scale shares it.
struct MeshCollider::Triangles {
    explicit Triangles(const Mesh& mesh) {
        for (const Vertex& vertex : mesh.Vertices()) {
            positions.insert(positions.end(), {vertex.position.x, vertex.position.y, vertex.position.z});
        }
        const auto vertices = static_cast<int>(mesh.Vertices().size());
        // Indices left over at the end are dropped: of 7, the first 6 make two triangles.
        for (std::size_t first = 0; first + 3 <= mesh.Indices().size(); first += 3) {
            const std::span<const int> corners = mesh.Indices().subspan(first, 3);
            // One index out of range drops the whole triangle, since Bullet would read past the
            // positions without checking.
            if (std::ranges::all_of(corners, [&](int index) { return index >= 0 && index < vertices; })) {
                indices.insert(indices.end(), corners.begin(), corners.end());
            }
        }
        if (indices.empty()) return;
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(indices.size() / 3);
        // Bullet keeps these pointers and copies nothing, so neither vector may grow or change
        // once the tree is built.
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = vertices;
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(positions.data());
        part.m_vertexStride = 3 * sizeof(float);
        array.addIndexedMesh(part, PHY_INTEGER);
        tree = std::make_unique<btBvhTriangleMeshShape>(&array, true);
    }

    std::vector<float> positions;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
    // Declared last so that it is destroyed first, before the arrays that it reads.
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetSharedMesh(const Ref<Mesh>& mesh) {
    m_mesh = mesh;
    // The body's shape reads the old triangles until it is made anew, so they go after it.
    std::unique_ptr<Triangles> old =
        std::exchange(m_triangles, mesh ? std::make_unique<Triangles>(*mesh) : nullptr);
    // Triangles are kept only with a tree, which lets MakeShape use the tree after testing
    // m_triangles alone.
    if (m_triangles && !m_triangles->tree) m_triangles.reset();
    Reshape();
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vector3 scale) const {
    if (!m_triangles) return nullptr;
    return std::make_unique<btScaledBvhTriangleMeshShape>(m_triangles->tree.get(),
                                                          btVector3(scale.x, scale.y, scale.z));
}

void MeshCollider::Awake() {
    // A mesh that was set beforehand wins over the renderer's.
    if (m_mesh) return;
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>(); renderer && renderer->mesh) {
        SetSharedMesh(renderer->mesh);
    }
}

void MeshCollider::Describe(Class<MeshCollider, Collider>& type) {
    type.Property("sharedMesh", &MeshCollider::SharedMesh, &MeshCollider::SetSharedMesh, Stored);
}

const Described<MeshCollider> kMeshCollider("Engine.MeshCollider");

}  // namespace vorn
