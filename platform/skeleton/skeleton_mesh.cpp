/*
 * Builds one vertex list and one index list from a posed skeleton. Generate empties both, then
 * walks the draw order and has AddRegion or AddMesh append each visible attachment, so slots
 * further to the front come later in the indices. Both place corners through AddVertex, which
 * applies the scale and offset kept from the call, and then call AddTriangle, which reads those
 * positions back; a triangle's vertices must therefore exist before it does. The instruction
 * records the texture, the amounts and, on request, the attachments.
 */
#include "skeleton/skeleton_mesh.h"

#include "base/types/class.h"

namespace vorn::skeleton {
namespace {

Color Times(Color left, Color right) {
    return {left.r * right.r, left.g * right.g, left.b * right.b, left.a * right.a};
}

// Left, bottom, right, top: the place of a point of the sprite, 0 to 1, in its texture.
Vector2 InSprite(Vector4 uv, Vector2 point) {
    // Interpolates between the sprite's edges: with left 0.25 and right 0.5, a point at x 0.5
    // lands at 0.375.
    return {uv.x + (uv.z - uv.x) * point.x, uv.y + (uv.w - uv.y) * point.y};
}

}  // namespace

void SkeletonMesh::Generate(const Skeleton& skeleton, float scale, Vector2 offset, bool listAttachments) {
    m_scale = scale;
    m_offset = offset;
    m_vertices.clear();
    m_indices.clear();
    // The object is refilled in place, so whoever keeps the shared reference sees the values of
    // the next generation too.
    SkeletonRendererInstruction& instruction = *m_instruction;
    instruction.attachments.clear();
    instruction.texture = nullptr;

    for (const int index : skeleton.DrawOrder()) {
        const Slot& slot = skeleton.Slots()[index];
        const AttachmentData* attachment = slot.attachment;
        if (!attachment) continue;
        // The three colours multiply channel by channel: alphas of 0.5, 0.5 and 1 give 0.25. One
        // alpha of zero is enough to leave the attachment out of the mesh, the counts and the
        // list.
        const Color tint = Times(Times(skeleton.color, slot.color), attachment->color);
        if (tint.a <= 0) continue;
        const Bone& bone = skeleton.Bones()[slot.data->boneIndex];
        if (attachment->type == AttachmentType::Mesh) {
            AddMesh(bone, *attachment, Color32::From(tint));
        } else {
            AddRegion(bone, *attachment, Color32::From(tint));
        }
        // The first attachment shown gives the texture for the whole mesh; it stays null when
        // nothing is shown.
        if (!instruction.texture) instruction.texture = attachment->region->GetTexture();
        if (listAttachments) instruction.attachments.push_back(slot.data->name + "/" + attachment->name);
    }
    instruction.vertexCount = static_cast<int>(m_vertices.size());
    instruction.triangleCount = static_cast<int>(m_indices.size() / 3);
}

void SkeletonMesh::AddRegion(const Bone& bone, const AttachmentData& region, Color32 color) {
    const Rect rect = region.region->GetRect();
    // A size of 40 with a scale of 2 gives a half size of 40, so the corners lie at -40 and 40
    // around the centre.
    const float halfWidth = region.width.value_or(rect.width) * region.scaleX / 2;
    const float halfHeight = region.height.value_or(rect.height) * region.scaleY / 2;
    const float radians = region.rotation * kRadiansPerDegree;
    const float cos = std::cos(radians), sin = std::sin(radians);
    const Vector4 uv = region.region->OuterUv();

    const int first = static_cast<int>(m_vertices.size());
    // From bottom left by way of the top to bottom right, so that the two triangles below share
    // the diagonal from the first corner to the third.
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
        const float x = (corner.x * 2 - 1) * halfWidth, y = (corner.y * 2 - 1) * halfHeight;
        // Turns the corner about the region's centre before moving it: at 90 degrees, (40, 10)
        // becomes (-10, 40), and then x and y are added.
        const Vector2 inBone{region.x + cos * x - sin * y, region.y + sin * x + cos * y};
        AddVertex(bone.ToSkeleton(inBone), InSprite(uv, corner), color);
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void SkeletonMesh::AddMesh(const Bone& bone, const AttachmentData& mesh, Color32 color) {
    const Vector4 uv = mesh.region->OuterUv();
    // The attachment numbers its corners from 0, so its triangles are shifted by the vertices
    // already there: after one region, 0, 1, 2 become 4, 5, 6.
    const int first = static_cast<int>(m_vertices.size());
    for (std::size_t index = 0; index < mesh.vertices.size(); ++index) {
        // Needs at least as many uvs as vertices, since one index reads both.
        AddVertex(bone.ToSkeleton(mesh.vertices[index]), InSprite(uv, mesh.uvs[index]), color);
    }
    // Adding to the index, not subtracting from the unsigned size, keeps an empty list from
    // wrapping round; one or two numbers left over at the end are ignored.
    for (std::size_t index = 0; index + 2 < mesh.triangles.size(); index += 3) {
        AddTriangle(first + mesh.triangles[index], first + mesh.triangles[index + 1],
                    first + mesh.triangles[index + 2]);
    }
}

void SkeletonMesh::AddVertex(Vector2 position, Vector2 uv, Color32 color) {
    Vertex& vertex = m_vertices.emplace_back();
    vertex.position = {position.x * m_scale + m_offset.x, position.y * m_scale + m_offset.y, 0};
    vertex.uv0 = uv;
    vertex.color = color;
}

void SkeletonMesh::AddTriangle(int first, int second, int third) {
    const Vector3 a = m_vertices[first].position, b = m_vertices[second].position,
                  c = m_vertices[third].position;
    // Seen from the front, whose corners run clockwise, the cross product points away from the viewer.
    const bool clockwise = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0;
    // Swapping the last two corners reverses the winding. Bottom left, top left, top right gives a
    // negative product and is kept; mirrored in x the product is positive and the order changes. A
    // triangle without area keeps its order.
    m_indices.insert(m_indices.end(), {first, clockwise ? second : third, clockwise ? third : second});
}

// Positions are already scaled and offset, and the three lists run in parallel, one entry for each
// vertex. The indices are not copied, only the number of triangles.
MeshGeneratorBuffers SkeletonMesh::Buffers() const {
    MeshGeneratorBuffers buffers{.vertexCount = static_cast<int>(m_vertices.size()),
                                 .triangleCount = static_cast<int>(m_indices.size() / 3)};
    for (const Vertex& vertex : m_vertices) {
        buffers.positions.push_back(vertex.position);
        buffers.uvs.push_back(vertex.uv0);
        buffers.colors.push_back(vertex.color);
    }
    return buffers;
}

void MeshGeneratorBuffers::Describe(Class<MeshGeneratorBuffers>& type) {
    type.Field("vertexCount", &MeshGeneratorBuffers::vertexCount)
        .Field("triangleCount", &MeshGeneratorBuffers::triangleCount)
        .Field("positions", &MeshGeneratorBuffers::positions)
        .Field("uvs", &MeshGeneratorBuffers::uvs)
        .Field("colors", &MeshGeneratorBuffers::colors);
}

void SkeletonRendererInstruction::Describe(Class<SkeletonRendererInstruction>& type) {
    type.ReadOnly("texture", &SkeletonRendererInstruction::texture)
        .ReadOnly("vertexCount", &SkeletonRendererInstruction::vertexCount)
        .ReadOnly("triangleCount", &SkeletonRendererInstruction::triangleCount)
        .ReadOnly("attachments", &SkeletonRendererInstruction::attachments);
}

const Described<MeshGeneratorBuffers> kMeshGeneratorBuffers("Engine.Skeleton.MeshGeneratorBuffers");
const Described<SkeletonRendererInstruction> kSkeletonRendererInstruction(
    "Engine.Skeleton.SkeletonRendererInstruction");

}  // namespace vorn::skeleton
