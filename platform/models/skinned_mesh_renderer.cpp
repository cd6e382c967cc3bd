/*
 * Deforms a mesh on the CPU so that it follows a set of bones. Geometry() picks what to draw: the
 * shared mesh itself when there is nothing to skin with, otherwise a private copy that Skin()
 * refreshes from the bones' current transforms. The shared mesh is only read, so its rest pose
 * stays intact as the source for the next frame. The Describe functions list the stored members
 * under their names.
 */
#include "models/skinned_mesh_renderer.h"

#include "base/game_time.h"
#include "base/types/class.h"

namespace vorn {
namespace {

Vector3 Direction(Vector3 vector) {
    const float length = Magnitude(vector);
    // A zero vector comes back unchanged, which avoids dividing by zero.
    return length > 0 ? vector / length : vector;
}

}  // namespace

std::int64_t MeshSkin::MemorySize() const {
    // Counts elements in use, not the vectors' spare capacity.
    return static_cast<std::int64_t>(sizeof(*this) + m_weights.size() * sizeof(BoneWeight) +
                                     m_bindposes.size() * sizeof(Matrix4x4));
}

Mesh* SkinnedMeshRenderer::Geometry() const {
    if (!sharedMesh) return nullptr;
    if (!skin || bones.empty()) return sharedMesh.Get();
    // The exchange records the current frame as it tests the old one, so later calls in the same
    // frame reuse the result even if bones have moved since. The null test covers a first call
    // whose frame number already matches.
    if (std::exchange(m_skinnedInFrame, Time::FrameCount()) != Time::FrameCount() || !m_skinned) Skin();
    return m_skinned.Get();
}

void SkinnedMeshRenderer::Skin() const {
    if (!m_skinned) {
        m_skinned = New<Mesh>();
        m_skinned->SetName(sharedMesh->Name());
    }
    // Into the renderer's own space, since the draw places the mesh by its transform.
    const Matrix4x4 toLocal = GetTransform().WorldToLocal();
    const std::vector<Matrix4x4>& bindposes = skin->Bindposes();
    m_matrices.resize(bones.size());
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const bool bound = bones[index] && index < bindposes.size();
        // Applied right to left: mesh space to bone space, then world, then this renderer's space.
        m_matrices[index] = bound ? toLocal * bones[index]->LocalToWorld() * bindposes[index] : Matrix4x4();
    }

    const std::span<const Vertex> source = sharedMesh->Vertices();
    const std::vector<BoneWeight>& weights = skin->Weights();
    std::vector<Vertex>& vertices = m_skinned->EditVertices();
    // Starting from the rest pose leaves vertices without usable weights undeformed.
    vertices.assign(source.begin(), source.end());
    const int boneCount = static_cast<int>(m_matrices.size());
    for (std::size_t index = 0; index < vertices.size() && index < weights.size(); ++index) {
        const Vertex& rest = source[index];
        Vector3 position, normal, tangent;
        float total = 0;
        for (int slot = 0; slot < 4; ++slot) {
            const int bone = weights[index].Bone(slot);
            const float weight = weights[index].Weight(slot);
            if (weight <= 0 || bone < 0 || bone >= boneCount) continue;
            const Matrix4x4& matrix = m_matrices[bone];
            position += matrix.MultiplyPoint(rest.position) * weight;
            normal += matrix.MultiplyVector(rest.normal) * weight;
            tangent += matrix.MultiplyVector({rest.tangent.x, rest.tangent.y, rest.tangent.z}) * weight;
            total += weight;
        }
        if (total <= 0) continue;
        Vertex& skinned = vertices[index];
        // Dividing by the weights actually used keeps the position from shrinking towards the
        // origin: with weights 0.5 and 0.3, the sum is divided by 0.8.
        skinned.position = position / total;
        skinned.normal = Direction(normal);
        const Vector3 along = Direction(tangent);
        // Only the direction is blended; w is carried over from the rest tangent.
        skinned.tangent = {along.x, along.y, along.z, rest.tangent.w};
    }
    std::vector<int>& indices = m_skinned->EditIndices();
    if (indices.size() != sharedMesh->Indices().size()) {
        indices.assign(sharedMesh->Indices().begin(), sharedMesh->Indices().end());
    }
}

void BoneWeight::Describe(Class<BoneWeight>& type) {
    type.Constructor<>()
        .Field("boneIndex0", &BoneWeight::boneIndex0, Stored)
        .Field("boneIndex1", &BoneWeight::boneIndex1, Stored)
        .Field("boneIndex2", &BoneWeight::boneIndex2, Stored)
        .Field("boneIndex3", &BoneWeight::boneIndex3, Stored)
        .Field("weight0", &BoneWeight::weight0, Stored)
        .Field("weight1", &BoneWeight::weight1, Stored)
        .Field("weight2", &BoneWeight::weight2, Stored)
        .Field("weight3", &BoneWeight::weight3, Stored);
}

void MeshSkin::Describe(Class<MeshSkin, Asset>& type) {
    type.Constructor<>()
        .Property("weights", &MeshSkin::Weights, &MeshSkin::SetWeights, Stored)
        .Property("bindposes", &MeshSkin::Bindposes, &MeshSkin::SetBindposes, Stored);
}

void SkinnedMeshRenderer::Describe(Class<SkinnedMeshRenderer, Renderer>& type) {
    // The skinned copy, matrices and frame number are left out because Geometry() and Skin()
    // rebuild them.
    type.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh, Stored)
        .Field("skin", &SkinnedMeshRenderer::skin, Stored)
        .Field("bones", &SkinnedMeshRenderer::bones, Stored)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone, Stored);
}

const Described<BoneWeight> kBoneWeight("Engine.BoneWeight");
const Described<MeshSkin> kMeshSkin("Engine.MeshSkin");
const Described<SkinnedMeshRenderer> kSkinnedMeshRenderer("Engine.SkinnedMeshRenderer");

}  // namespace vorn
