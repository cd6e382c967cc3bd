// Draws a mesh whose vertices follow bones. Each vertex is moved by up to four bones, weighted, from where
// the bind poses say that it was; the mesh is skinned again, on the processor, the first time it is asked for
// in each frame, whether its bones have moved or not.
#pragma once

#include "graphics/renderer.h"

namespace vorn {

struct BoneWeight {
    bool operator==(const BoneWeight&) const = default;

    static void Describe(Class<BoneWeight>& type);

    int Bone(int slot) const { return std::array{boneIndex0, boneIndex1, boneIndex2, boneIndex3}[slot]; }
    float Weight(int slot) const { return std::array{weight0, weight1, weight2, weight3}[slot]; }

    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
};

// What a mesh needs to follow its bones: a weight for each vertex, and for each bone the matrix from the
// mesh's space to the bone's when the mesh was bound to it.
class MeshSkin final : public Asset {
public:
    const std::vector<BoneWeight>& Weights() const { return m_weights; }
    void SetWeights(std::vector<BoneWeight> weights) { m_weights = std::move(weights); }
    const std::vector<Matrix4x4>& Bindposes() const { return m_bindposes; }
    void SetBindposes(std::vector<Matrix4x4> bindposes) { m_bindposes = std::move(bindposes); }

    std::int64_t MemorySize() const override;

    static void Describe(Class<MeshSkin, Asset>& type);

private:
    std::vector<BoneWeight> m_weights;
    std::vector<Matrix4x4> m_bindposes;
};

class SkinnedMeshRenderer final : public Renderer {
public:
    // A vertex that names a bone that is missing stays where its other bones put it.
    static void Describe(Class<SkinnedMeshRenderer, Renderer>& type);

    Ref<Mesh> sharedMesh;
    Ref<MeshSkin> skin;
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;

private:
    Mesh* Geometry() const override;
    void Skin() const;

    mutable Ref<Mesh> m_skinned;
    mutable std::vector<Matrix4x4> m_matrices;
    mutable int m_skinnedInFrame = -1;
};

}  // namespace vorn
