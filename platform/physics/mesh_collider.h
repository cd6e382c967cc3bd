// A collider of a mesh's triangles, which a ray hits from either side. Without a mesh of its own it takes
// that of the mesh renderer beside it when it wakes. The triangles are copied when the mesh is given,
// so a mesh edited later needs giving again.
#pragma once

#include "graphics/mesh.h"
#include "physics/collider.h"

namespace vorn {

class MeshCollider final : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    Ref<Mesh> SharedMesh() const { return m_mesh; }
    void SetSharedMesh(const Ref<Mesh>& mesh);

    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

    static void Describe(Class<MeshCollider, Collider>& type);

private:
    struct Triangles;

    void Awake() override;

    Ref<Mesh> m_mesh;
    std::unique_ptr<Triangles> m_triangles;  // none for a mesh without any
};

}  // namespace vorn
