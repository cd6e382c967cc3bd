/*
 * Turns a renderer's geometry and materials into draw calls for a camera, and keeps the property
 * overrides that go with them. Enqueue gathers the mesh, its matrix, the layer's lights and
 * m_overrides, and adds one call for each material that is set. The overrides are merged ahead of
 * time, whenever the renderer's own properties or its block change. Materials are shared until
 * Materials or GetMaterial is called, which replaces them with copies that belong to this
 * renderer.
 */
#include "graphics/renderer.h"

#include "base/types/class.h"
#include "graphics/camera.h"
#include "graphics/light.h"

namespace vorn {

// Replaces the first slot only, and creates it if there is none.
void Renderer::SetSharedMaterial(const Ref<Material>& material) {
    if (m_materials.empty()) m_materials.emplace_back();
    m_materials.front() = material;
}

// m_copies remembers which materials are already this renderer's, so repeated calls do not copy
// again. It is updated only after the loop, so one shared material in two slots becomes two
// separate copies.
const std::vector<Ref<Material>>& Renderer::Materials() {
    for (Ref<Material>& material : m_materials) {
        if (material && std::ranges::find(m_copies, material) == m_copies.end()) material = material->Copy();
    }
    m_copies = m_materials;
    return m_materials;
}

Ref<Material> Renderer::GetMaterial() {
    // The call to Materials has to come first, since it puts the copy into the slot that is then
    // read.
    return Materials().empty() ? nullptr : m_materials.front();
}

void Renderer::SetPropertyBlock(const Ref<PropertyBlock>& block) {
    if (block) {
        // Taken by value: later changes to the caller's block have no effect until it is set
        // again.
        m_block = *block;
    } else {
        m_block.Clear();
    }
    MergeOverrides();
}

void Renderer::GetPropertyBlock(PropertyBlock& block) const {
    static_cast<ShaderProperties&>(block) = m_block;
}

void Renderer::SetOwnProperty(PropertyId id, ShaderProperties::Setting value) {
    m_own.Set(id, std::move(value));
    MergeOverrides();
}

void Renderer::MergeOverrides() {
    // Assigned whole, the block's entries reuse the memory of last time's, arrays above all.
    if (m_own.Entries().empty() && m_own.Keywords().empty()) {
        m_overrides = m_block;
        return;
    }
    // The block goes on last and wins: a property set in both takes the block's value. Keywords
    // add up from both.
    m_overrides = m_own;
    for (const auto& [id, setting] : m_block.Entries()) m_overrides.Set(id, setting);
    for (const PropertyId keyword : m_block.Keywords()) m_overrides.EnableKeyword(keyword);
}

Bounds Renderer::GetBounds() const {
    return BoundsOf(Geometry(), GeometryToWorld());
}

// Adds up the absolute extents of the three turned edges, which gives the axis-aligned box around
// the turned one. A size of 2 x 1 x 4 turned by 90 degrees about y becomes 4 x 1 x 2.
Bounds Renderer::BoundsOf(const Mesh* mesh, const Matrix4x4& toWorld) {
    const Bounds local = mesh ? mesh->GetBounds() : Bounds();
    Vector3 size;
    for (const Vector3 axis : {kRight, kUp, kForward}) {
        const Vector3 edge = toWorld.MultiplyVector(local.size * axis);
        size += Max(edge, -edge);
    }
    return {toWorld.MultiplyPoint(local.center), size};
}

void Renderer::Enqueue(DrawQueue& queue) {
    const Camera* camera = queue.GetCamera();
    if (!camera || !camera->Sees(GetSceneObject().Layer())) return;
    // Some renderers build their geometry when asked, so it is asked once a camera.
    Mesh* mesh = Geometry();
    if (!mesh) return;
    const Matrix4x4 toWorld = GeometryToWorld();
    // Depth along the camera's view, not straight-line distance: a centre 4 ahead and 3 to the
    // side counts as 4, and one behind the camera is negative.
    const float distance = Dot(BoundsOf(mesh, toWorld).center - camera->GetTransform().Position(),
                               camera->GetTransform().Forward());
    const ShaderProperties& lights = Light::ValuesFor(GetSceneObject().Layer());
    for (const Ref<Material>& material : m_materials) {
        if (!material) continue;
        // The call holds the address of m_overrides, not a copy, so this renderer must outlive the
        // queued draw.
        queue.Add({sortingLayer, sortingOrder, material->RenderQueue(), distance, GetSceneObject().Layer()},
                  {.mesh = mesh,
                   .material = material.Get(),
                   .model = toWorld,
                   .overrides = &m_overrides,
                   .lights = &lights,
                   .marker = DrawMarker()});
    }
}

void Renderer::Describe(Class<Renderer, Behaviour>& type) {
    // Reading "material" or "materials" makes copies, while the shared properties return what is
    // set. Both kinds are written through the same setters.
    type.Method("SetPropertyBlock", &Renderer::SetPropertyBlock, Names("block"))
        .Method("GetPropertyBlock", &Renderer::GetPropertyBlock, Names("block"))
        .Property("sharedMaterials", &Renderer::SharedMaterials, &Renderer::SetSharedMaterials, Stored)
        .Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Property("materials", &Renderer::Materials, &Renderer::SetSharedMaterials)
        .Property("material", &Renderer::GetMaterial, &Renderer::SetSharedMaterial)
        .Property("bounds", &Renderer::GetBounds)
        .Field("sortingLayer", &Renderer::sortingLayer, Stored)
        .Field("sortingOrder", &Renderer::sortingOrder, Stored);
}

void MeshRenderer::Describe(Class<MeshRenderer, Renderer>& type) {
    type.Field("mesh", &MeshRenderer::mesh, Stored);
}

const Described<Renderer> kRenderer("Engine.Renderer");
const Described<MeshRenderer> kMeshRenderer("Engine.MeshRenderer");

}  // namespace vorn
