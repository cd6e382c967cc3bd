// Components that draw in the world.
#pragma once

#include "graphics/drawable.h"
#include "scene/behaviour.h"

namespace vorn {

class Renderer : public Behaviour, Drawable {
public:
    const std::vector<Ref<Material>>& SharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials) { m_materials = std::move(materials); }
    Ref<Material> SharedMaterial() const { return m_materials.empty() ? nullptr : m_materials.front(); }
    void SetSharedMaterial(const Ref<Material>& material);

    // Copies of its own, made on first use, so that changing them changes no other renderer.
    const std::vector<Ref<Material>>& Materials();
    Ref<Material> GetMaterial();

    // Both copy the values. Without a block it has no overrides but its own.
    void SetPropertyBlock(const Ref<PropertyBlock>& block);
    void GetPropertyBlock(PropertyBlock& block) const;

    // In the world.
    Bounds GetBounds() const;

    static void Describe(Class<Renderer, Behaviour>& type);

    int sortingLayer = 0;
    int sortingOrder = 0;

protected:
    Renderer() = default;

    // Each material draws all of it. Null for nothing.
    virtual Mesh* Geometry() const = 0;
    // Where the geometry's space lies in the world.
    virtual Matrix4x4 GeometryToWorld() const { return GetTransform().LocalToWorld(); }
    // What its draws are timed under, if anything.
    virtual const ProfilerMarker* DrawMarker() const { return nullptr; }

    void OnEnable() override { SetShown(true); }
    void OnDisable() override { SetShown(false); }

    // A value that a kind of renderer sets for itself, such as the texture that a text is drawn from. A
    // script's block does not hold it, and one that sets the same property sets over it.
    void SetOwnProperty(PropertyId id, ShaderProperties::Setting value);

private:
    static Bounds BoundsOf(const Mesh* mesh, const Matrix4x4& toWorld);
    void Enqueue(DrawQueue& queue) final;
    void MergeOverrides();

    std::vector<Ref<Material>> m_materials;
    std::vector<Ref<Material>> m_copies;
    ShaderProperties m_block, m_own;
    // The block's values over its own.
    ShaderProperties m_overrides;
};

class MeshRenderer final : public Renderer {
public:
    static void Describe(Class<MeshRenderer, Renderer>& type);

    Ref<Mesh> mesh;

private:
    Mesh* Geometry() const override { return mesh.Get(); }
};

}  // namespace vorn
