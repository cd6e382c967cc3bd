// What a graphic has handed to its canvas to draw, and a tint that changes without a rebuild of the mesh.
#pragma once

#include "uikit/canvas/vertex_list.h"

namespace vorn {

class Canvas;
class Material;
class Texture;

class CanvasRenderer final : public Object {
public:
    const VertexList& GetMesh() const { return *m_mesh; }
    // For a change that is over before the canvas is next drawn.
    VertexList& EditMesh();

    const Ref<Material>& GetMaterial() const { return m_material; }
    const Ref<Texture>& GetTexture() const { return m_texture; }
    // Without a material nothing is drawn.
    void SetMaterial(const Ref<Material>& material, const Ref<Texture>& texture);

    Color GetColor() const { return m_color; }
    void SetColor(Color color);
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }

    void SetCanvas(const Ref<Canvas>& canvas);
    void InvalidateCanvas() const;

    static void Describe(Class<CanvasRenderer>& type);

private:
    Ref<VertexList> m_mesh = New<VertexList>();
    Ref<Material> m_material;
    Ref<Texture> m_texture;
    Color m_color = kWhite;
    Ref<Canvas> m_canvas;
};

}  // namespace vorn
