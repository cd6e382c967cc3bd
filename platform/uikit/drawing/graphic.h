// A widget that its canvas draws and that pointers can hit. On its own it is a coloured rectangle.
//
// A change only marks a part as dirty; the canvas rebuild then calls UpdateGeometry and UpdateMaterial.
#pragma once

#include "base/delegate.h"
#include "uikit/canvas/canvas_renderer.h"
#include "uikit/widget.h"

namespace vorn {

class Graphic : public Widget {
public:
    // The material of every graphic that has none of its own.
    static const Ref<Material>& DefaultMaterial();

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { ChangeGeometry(m_color, color); }
    const Ref<Material>& GetMaterial() const { return m_material ? m_material : DefaultMaterial(); }
    void SetMaterial(const Ref<Material>& material);
    // Drawn as "_MainTex". Without one that is the material's own, or white.
    virtual Ref<Texture> MainTexture() const;
    // Whether the masks above it cut it.
    bool Maskable() const { return m_maskable; }
    void SetMaskable(bool maskable);

    // The nearest one.
    Ref<Canvas> GetCanvas() const;
    CanvasRenderer& GetCanvasRenderer() const { return *m_renderer; }

    virtual void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    // Gives the rectangle the size of what it shows.
    virtual void SetNativeSize() {}

    // Whether a pointer there hits it: it is a raycast target, the point is in its rectangle, and its canvas
    // groups and the raycast filters on and above it agree.
    bool HitTest(Vector2 screenPoint, const Ref<Camera>& camera) const;

    // On whole pixels where the canvas is pixel perfect, else unchanged.
    Vector2 PixelAdjustPoint(Vector2 point) const;
    Rect PixelAdjustedRect() const;

    // These fade the canvas renderer's tint, not the graphic's colour. Each replaces the fade in progress.
    void CrossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale);

    void Rebuild(RebuildStep step) override;
    void OnRectChanged() override;
    void OnCanvasChanged() override;

    static void Describe(Class<Graphic, Widget>& type);

    bool raycastTarget = true;
    // Called whenever the vertices are marked dirty.
    Action<> verticesDirtied;

protected:
    // Fills the list, which is empty.
    virtual void PopulateMesh(VertexList& mesh);
    // PopulateMesh, then the mesh effects beside it.
    virtual void UpdateGeometry();
    virtual void UpdateMaterial();

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    template <class T>
    void ChangeGeometry(T& field, const std::type_identity_t<T>& value) {
        if (Assign(field, value)) SetVerticesDirty();
    }
    // Collapses the anchors onto the lower one.
    void SetOwnSize(Vector2 size);

private:
    Routine Fade(float seconds, bool ignoreTimeScale);
    void StopFade();
    void JoinCanvas();

    Color m_color = kWhite;
    Ref<Material> m_material;
    bool m_maskable = true;

    Ref<CanvasRenderer> m_renderer = New<CanvasRenderer>();
    bool m_verticesDirty = false;
    bool m_materialDirty = false;
    Ref<RunningRoutine> m_fade;
    std::optional<Color> m_fadeTarget;
};

}  // namespace vorn
