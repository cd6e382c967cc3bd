#include "render/model_tools/mesh_combiner.h"

#include "base/types/class.h"

namespace vorn {
namespace {

// A mesh, and where it goes in the combined one.
struct CombineEntry {
    Ref<Mesh> mesh;
    Matrix4x4 matrix;
};

// The renderers with a mesh, of the object and of the active objects below it, depth-first in child order.
void CollectSources(const SceneObject& object, std::vector<Ref<MeshRenderer>>& sources) {
    if (!object.ActiveInHierarchy()) return;
    if (const Ref<MeshRenderer> renderer = object.GetComponent<MeshRenderer>(); renderer && renderer->mesh) {
        sources.push_back(renderer);
    }
    for (const Ref<SceneObject>& child : object.Children().Items()) CollectSources(*child, sources);
}

// Normals go through the inverse transpose, so that they stay upright on a surface scaled unevenly; a mirror
// turns the tangents' handedness.
Vertex Placed(const Vertex& vertex, const Matrix4x4& matrix, const Matrix4x4& inverse, float handedness) {
    Vertex placed = vertex;
    placed.position = matrix.MultiplyPoint(vertex.position);
    const auto row = [&](int axis) {
        return Vector3{inverse.columns[axis].x, inverse.columns[axis].y, inverse.columns[axis].z};
    };
    placed.normal = Normalized(
        Vector3{Dot(row(0), vertex.normal), Dot(row(1), vertex.normal), Dot(row(2), vertex.normal)});
    const Vector3 tangent =
        Normalized(matrix.MultiplyVector({vertex.tangent.x, vertex.tangent.y, vertex.tangent.z}));
    placed.tangent = {tangent.x, tangent.y, tangent.z, vertex.tangent.w * handedness};
    return placed;
}

float Determinant(const Matrix4x4& matrix) {
    const auto axis = [&](int column) {
        return Vector3{matrix.columns[column].x, matrix.columns[column].y, matrix.columns[column].z};
    };
    return Dot(axis(0), Cross(axis(1), axis(2)));
}

// One run of indices over all the entries.
Ref<Mesh> Combine(const std::vector<CombineEntry>& entries) {
    const Ref<Mesh> combined = New<Mesh>();
    combined->SetName("Combined Mesh");
    std::vector<Vertex>& vertices = combined->EditVertices();
    std::vector<int>& indices = combined->EditIndices();
    for (const CombineEntry& entry : entries) {
        const int first = static_cast<int>(vertices.size());
        const Matrix4x4 inverse = entry.matrix.Inverse();
        const float handedness = Determinant(entry.matrix) < 0 ? -1.0f : 1.0f;
        for (const Vertex& vertex : entry.mesh->Vertices()) {
            vertices.push_back(Placed(vertex, entry.matrix, inverse, handedness));
        }
        for (const int index : entry.mesh->Indices()) indices.push_back(first + index);
    }
    return combined;
}

}  // namespace

void MeshCombiner::Start() {
    SceneObject& self = GetSceneObject();
    const Ref<MeshRenderer> own = self.GetComponent<MeshRenderer>();
    std::vector<Ref<MeshRenderer>> sources;
    CollectSources(self, sources);
    const auto below = std::ranges::find_if(
        sources, [&](const Ref<MeshRenderer>& source) { return &source->GetSceneObject() != &self; });
    // Without a mesh below it there is nothing to merge, and nothing changes.
    if (!own || below == sources.end()) return;
    const std::vector<Ref<Material>> materials = (*below)->SharedMaterials();

    const Vector3 origin = GetTransform().Position();
    std::vector<CombineEntry> entries;
    for (const Ref<MeshRenderer>& source : sources) {
        const Transform& placed = source->GetTransform();
        entries.push_back({source->mesh, Matrix4x4::TRS(placed.Position() - origin, placed.Rotation(),
                                                        placed.WorldScale())});
    }
    for (const Ref<MeshRenderer>& source : sources) source->GetSceneObject().SetActive(false);

    own->mesh = Combine(entries);
    own->SetSharedMaterials(materials);
    self.SetActive(true);
}

void MeshCombiner::Describe(Class<MeshCombiner, Behaviour>& type) {
    type.Requires<MeshRenderer>();
}

const Described<MeshCombiner> kMeshCombiner("MeshCombiner");

}  // namespace vorn
