// Scene skeletons that share a material, an atlas page, a layer and a place in the sorting are drawn
// together, as one mesh in world space, in the order they joined: every skeleton is a mesh of its own that
// changes in every frame, and drawing each alone costs far more than its triangles. A skeleton whose renderer
// has overrides of its own, or more than one material, is drawn alone.
#pragma once

#include "graphics/drawable.h"
#include "graphics/mesh.h"
#include "graphics/shader_properties.h"

namespace vorn::skeleton {

class SkeletonRenderer;

class SkeletonBatch final : public Drawable {
public:
    static SkeletonBatch& Instance();

    void Join(SkeletonRenderer& renderer);
    void Leave(SkeletonRenderer& renderer);
    // A member has a new mesh.
    void SetDirty() { m_dirty = true; }

    void Enqueue(DrawQueue& queue) override;

private:
    struct Group {
        const Material* material;
        const Texture* texture;
        int layer, sortingLayer, sortingOrder;
        Ref<Mesh> mesh = New<Mesh>();
        ShaderProperties overrides;
        Vector3 center;
        int members = 0;
    };

    void Rebuild();
    Group& GroupOf(const SkeletonRenderer& renderer);

    std::vector<SkeletonRenderer*> m_members;
    std::vector<Group> m_groups;
    bool m_dirty = false;
};

}  // namespace vorn::skeleton
