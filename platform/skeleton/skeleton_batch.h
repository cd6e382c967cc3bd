// Scene skeletons that share a material, an atlas page, a layer and a place in the sorting are drawn
// together, as one mesh in world space: every skeleton is a mesh of its own that changes in every frame, and
// drawing each alone costs far more than its triangles. Within the mesh they lie in the order that each
// camera draws renderers in, the transparent from far to near and the opaque from near to far, and in the
// order they joined where that ties. A skeleton whose renderer has overrides of its own, or more than one
// material, is drawn alone.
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

    struct Member {
        SkeletonRenderer* renderer;
        float order;  // the key of its place for the last camera
    };

    // Puts the members in the camera's order; a change of order needs a rebuild.
    void SortFor(const Camera& camera);
    void Rebuild();
    Group& GroupOf(const SkeletonRenderer& renderer);

    std::vector<Member> m_members;
    std::vector<Group> m_groups;
    bool m_dirty = false;
};

}  // namespace vorn::skeleton
