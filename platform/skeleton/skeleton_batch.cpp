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
    if (std::ranges::find(m_members, &renderer) != m_members.end()) return;
    m_members.push_back(&renderer);
    m_dirty = true;
    SetShown(true);
}

void SkeletonBatch::Leave(SkeletonRenderer& renderer) {
    if (std::erase(m_members, &renderer) == 0) return;
    m_dirty = true;
    if (m_members.empty()) SetShown(false);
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
    added.overrides.SetTexture(kMainTexture, renderer.PageTexture());
    return added;
}

void SkeletonBatch::Rebuild() {
    m_dirty = false;
    for (Group& group : m_groups) {
        group.mesh->Clear();
        group.center = {};
        group.members = 0;
    }
    for (const SkeletonRenderer* renderer : m_members) {
        const Mesh* mesh = renderer->DrawnMesh();
        if (!mesh) continue;
        Group& group = GroupOf(*renderer);
        const Matrix4x4& toWorld = renderer->GetTransform().LocalToWorld();
        group.center += renderer->GetTransform().Position();
        ++group.members;
        std::vector<Vertex>& vertices = group.mesh->EditVertices();
        std::vector<int>& indices = group.mesh->EditIndices();
        const int first = static_cast<int>(vertices.size());
        for (Vertex vertex : mesh->Vertices()) {
            vertex.position = toWorld.MultiplyPoint(vertex.position);
            vertices.push_back(vertex);
        }
        for (const int index : mesh->Indices()) indices.push_back(first + index);
    }
    std::erase_if(m_groups, [](const Group& group) { return group.mesh->Vertices().empty(); });
    // Batches sort among the transparent by the middle of their skeletons.
    for (Group& group : m_groups) group.center = group.center / static_cast<float>(group.members);
}

void SkeletonBatch::Enqueue(DrawQueue& queue) {
    const Camera* camera = queue.GetCamera();
    if (!camera) return;
    if (m_dirty) Rebuild();
    for (Group& group : m_groups) {
        if (!camera->Sees(group.layer)) continue;
        const float distance =
            Dot(group.center - camera->GetTransform().Position(), camera->GetTransform().Forward());
        queue.Add({group.sortingLayer, group.sortingOrder, group.material->RenderQueue(), distance},
                  {.mesh = group.mesh.Get(),
                   .material = group.material,
                   .model = {},
                   .overrides = &group.overrides});
    }
}

}  // namespace vorn::skeleton
