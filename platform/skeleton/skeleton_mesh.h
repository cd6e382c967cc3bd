// The one way a posed skeleton becomes triangles, for the scene and for the UI alike: each slot in the draw
// order adds its attachment, tinted by the skeleton, the slot and the attachment, with every triangle turned
// to face the viewer, so that a flipped skeleton still shows.
#pragma once

#include "base/delegate.h"
#include "graphics/mesh.h"
#include "skeleton/skeleton.h"

namespace vorn::skeleton {

// A copy of what the last generation made, for a script that looks at it.
struct MeshGeneratorBuffers {
    static void Describe(Class<MeshGeneratorBuffers>& type);

    int vertexCount = 0;
    int triangleCount = 0;
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color32> colors;
};

// What is about to be drawn: the atlas page, the amounts, and each attachment shown, back to front.
class SkeletonRendererInstruction final : public Object {
public:
    static void Describe(Class<SkeletonRendererInstruction>& type);

    Ref<Texture2D> texture;
    int vertexCount = 0;
    int triangleCount = 0;
    // "slot/attachment".
    std::vector<std::string> attachments;
};

using MeshGeneratorDelegate = Delegate<void(MeshGeneratorBuffers), "Engine.Skeleton.MeshGeneratorDelegate">;

class SkeletonMesh {
public:
    // Skeleton units are multiplied by the scale and moved by the offset. Whoever asks for it gets the list
    // of attachments too.
    void Generate(const Skeleton& skeleton, float scale, Vector2 offset, bool listAttachments = false);

    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<int>& Indices() const { return m_indices; }
    const SkeletonRendererInstruction& Instruction() const { return *m_instruction; }
    const Ref<SkeletonRendererInstruction>& SharedInstruction() const { return m_instruction; }
    MeshGeneratorBuffers Buffers() const;

private:
    void AddRegion(const Bone& bone, const AttachmentData& region, Color32 color);
    void AddMesh(const Bone& bone, const AttachmentData& mesh, Color32 color);
    void AddVertex(Vector2 position, Vector2 uv, Color32 color);
    void AddTriangle(int first, int second, int third);

    float m_scale = 1;
    Vector2 m_offset;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    Ref<SkeletonRendererInstruction> m_instruction = New<SkeletonRendererInstruction>();
};

}  // namespace vorn::skeleton
