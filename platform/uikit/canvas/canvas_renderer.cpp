/*
 * Holds a graphic's mesh, material, texture and tint, and invalidates its canvas when one of them
 * is about to change or has changed. Until a canvas is set, changes are just stored.
 */
#include "uikit/canvas/canvas_renderer.h"

#include "base/types/class.h"
#include "graphics/material.h"
#include "uikit/canvas/canvas.h"

namespace vorn {

VertexList& CanvasRenderer::EditMesh() {
    InvalidateCanvas();
    return *m_mesh;
}

void CanvasRenderer::SetMaterial(const Ref<Material>& material, const Ref<Texture>& texture) {
    m_material = material;
    m_texture = texture;
    InvalidateCanvas();
}

void CanvasRenderer::SetColor(Color color) {
    if (Assign(m_color, color)) InvalidateCanvas();
}

// Invalidates twice because both canvases are affected: the old one must stop drawing the graphic
// and the new one must start.
void CanvasRenderer::SetCanvas(const Ref<Canvas>& canvas) {
    InvalidateCanvas();
    m_canvas = canvas;
    InvalidateCanvas();
}

void CanvasRenderer::InvalidateCanvas() const {
    if (m_canvas) m_canvas->Invalidate();
}

void CanvasRenderer::Describe(Class<CanvasRenderer>& type) {
    type.Method("GetColor", &CanvasRenderer::GetColor)
        .Method("SetColor", &CanvasRenderer::SetColor, Names("color"))
        .Method("GetAlpha", &CanvasRenderer::Alpha)
        .Method("SetAlpha", &CanvasRenderer::SetAlpha, Names("alpha"));
}

const Described<CanvasRenderer> kCanvasRenderer("Engine.CanvasRenderer");

}  // namespace vorn
