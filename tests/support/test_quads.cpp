/*
 * Adds a quad to the scene in an unlit material of its own, placed and scaled to cover a
 * rectangle.
 */
#include "support/test_quads.h"

#include "graphics/material.h"
#include "graphics/render_state.h"
#include "graphics/shader_source.h"
#include "scene/scene_object.h"

namespace vorn {

Ref<MeshRenderer> AddQuad(Rect rect, Color color, float z) {
    const Ref<Material> material = New<Material>(Shader::Require("Unlit/Texture"));
    material->SetColor(kMainColor, color);
    // An opaque colour keeps the shader's own state. A translucent one is queued later, so that
    // what it blends over is already drawn, and writes no depth, so that it does not hide another
    // translucent quad drawn after it.
    if (color.a < 1) {
        material->SetRenderQueue(ShaderSource::kTransparentQueue);
        material->SetInt(RenderState::kSourceBlend, BlendFactor::SrcAlpha);
        material->SetInt(RenderState::kDestinationBlend, BlendFactor::OneMinusSrcAlpha);
        material->SetInt(RenderState::kDepthWrite, false);
    }
    const Ref<MeshRenderer> quad = SceneObject::Create("Quad")->AddComponent<MeshRenderer>();
    quad->mesh = Mesh::UnitQuad();
    quad->SetSharedMaterial(material);
    quad->GetTransform().SetPosition(ToVector3(rect.Min(), z));
    quad->GetTransform().SetLocalScale(ToVector3(rect.Size(), 1));
    return quad;
}

}  // namespace vorn
