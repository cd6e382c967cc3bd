/*
 * Copies the meshes of the joined renderers into shared meshes and queues one draw for each group.
 * Enqueue sorts the members for its camera, rebuilds the groups when a join, a leave, a new mesh
 * or a changed order has set m_dirty, and then adds the groups on layers the camera sees. Members
 * are kept as plain pointers, so a renderer has to leave before it is destroyed.
 */
#include "skeleton/skeleton_batch.h"

#include "base/immortal.h"
#include "graphics/camera.h"
#include "skeleton/skeleton_renderer.h"

namespace vorn::skeleton {

SkeletonBatch& SkeletonBatch::Instance() {
    static Immortal<SkeletonBatch> batch;
    return *batch;
}

void SkeletonBatch::Join(SkeletonRenderer& renderer) {
    if (std::ranges::find(m_members, &renderer, &Member::renderer) != m_members.end()) return;
    m_members.push_back({&renderer, 0});
    m_dirty = true;
    SetShown(true);
}

void SkeletonBatch::Leave(SkeletonRenderer& renderer) {
    if (std::erase_if(m_members, [&](const Member& member) { return member.renderer == &renderer; }) == 0) {
        return;
    }
    m_dirty = true;
    if (m_members.empty()) SetShown(false);
}

// The distance is measured along the view direction, and negated for transparent materials so that
// one ascending sort serves both: at 5 and 8 the opaque go 5, 8, and the transparent -8, -5, far
// first.
void SkeletonBatch::SortFor(const Camera& camera) {
    const Vector3 eye = camera.GetTransform().Position(), forward = camera.GetTransform().Forward();
    for (Member& member : m_members) {
        const SkeletonRenderer& renderer = *member.renderer;
        const float distance = Dot(renderer.GetBounds().center - eye, forward);
        const Material* material = renderer.SharedMaterial().Get();
        const bool transparent = material && material->RenderQueue() > ShaderSource::kLastOpaqueQueue;
        member.order = transparent ? -distance : distance;
    }
    // An order that still holds, ties included, saves the rebuild.
    if (std::ranges::is_sorted(m_members, {}, &Member::order)) return;
    std::ranges::stable_sort(m_members, {}, &Member::order);
    m_dirty = true;
}

SkeletonBatch::Group& SkeletonBatch::GroupOf(const SkeletonRenderer& renderer) {
    const Material* material = renderer.SharedMaterial().Get();
    const Texture* texture = renderer.PageTexture().Get();
    const int layer = renderer.GetSceneObject().Layer();
    for (Group& group : m_groups) {
        if (group.material == material && group.texture == texture && group.layer == layer &&
            group.sortingLayer == renderer.sortingLayer && group.sortingOrder == renderer.sortingOrder) {
            return group;
        }
    }
    Group& added =
        m_groups.emplace_back(material, texture, layer, renderer.sortingLayer, renderer.sortingOrder);
    // The page's texture is set as an override, so that groups of one material can show different
    // pages.
    added.overrides.SetTexture(kMainTexture, renderer.PageTexture());
    return added;
}

void SkeletonBatch::Rebuild() {
    m_dirty = false;
    // Groups are emptied rather than dropped, so their meshes and overrides serve again; those
    // that get no vertices are erased below.
    for (Group& group : m_groups) {
        group.mesh->Clear();
        group.center = {};
        group.members = 0;
    }
    for (const Member& member : m_members) {
        const SkeletonRenderer* renderer = member.renderer;
        const Mesh* mesh = renderer->DrawnMesh();
        if (!mesh) continue;
        Group& group = GroupOf(*renderer);
        const Matrix4x4& toWorld = renderer->GetTransform().LocalToWorld();
        group.center += renderer->GetBounds().center;
        ++group.members;
        std::vector<Vertex>& vertices = group.mesh->EditVertices();
        std::vector<int>& indices = group.mesh->EditIndices();
        // Indexes shift by the vertices already there: after a first mesh of 4, the next one's
        // index 2 becomes 6.
        const int first = static_cast<int>(vertices.size());
        for (Vertex vertex : mesh->Vertices()) {
            vertex.position = toWorld.MultiplyPoint(vertex.position);
            vertices.push_back(vertex);
        }
        for (const int index : mesh->Indices()) indices.push_back(first + index);
    }
    // Erasing the empty groups first also keeps a member count of 0 out of the division below.
    std::erase_if(m_groups, [](const Group& group) { return group.mesh->Vertices().empty(); });
    // Batches sort among the transparent by the middle of their skeletons.
    for (Group& group : m_groups) group.center = group.center / static_cast<float>(group.members);
}

void SkeletonBatch::Enqueue(DrawQueue& queue) {
    const Camera* camera = queue.GetCamera();
    if (!camera) return;
    SortFor(*camera);
    if (m_dirty) Rebuild();
    for (Group& group : m_groups) {
        if (!camera->Sees(group.layer)) continue;
        const float distance =
            Dot(group.center - camera->GetTransform().Position(), camera->GetTransform().Forward());
        // The vertices are in world space already, so the draw takes a default model matrix.
        queue.Add(
            {group.sortingLayer, group.sortingOrder, group.material->RenderQueue(), distance, group.layer},
            {.mesh = group.mesh.Get(),
             .material = group.material,
             .model = {},
             .overrides = &group.overrides});
    }
}

}  // namespace vorn::skeleton
