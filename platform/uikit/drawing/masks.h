// The two ways to cut the graphics below an object, and the pointer hits on them. Neither reaches into a
// nested canvas that overrides the sorting.
#pragma once

#include "uikit/canvas/raycast_filter.h"
#include "uikit/widget.h"

namespace vorn {

// What the two have in common.
class MaskBase : public Widget, public RaycastFilter {
public:
    bool AcceptsHit(Vector2 screenPoint, const Ref<Camera>& camera) override;
    void OnRectChanged() override { InvalidateCanvas(); }

protected:
    MaskBase() = default;

    void OnEnable() override { InvalidateCanvas(); }
    void OnDisable() override { InvalidateCanvas(); }
    void InvalidateCanvas() const;
};

// Cuts to the pixels of the graphic beside it that are not transparent. Inside n such masks the stencil
// buffer holds n.
class Mask : public MaskBase {
public:
    bool ShowMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool show);
    // Whether its stencil stays written until the camera has drawn all else, so that renderers drawn after
    // the canvas can be cut by it too. Only then is it taken away.
    bool KeepsStencil() const { return m_keepsStencil; }
    void SetKeepsStencil(bool keep);

    static void Describe(Class<Mask, Widget>& type);

private:
    bool m_showMaskGraphic = true;
    bool m_keepsStencil = false;
};

// Cuts to its rectangle, along the axes of the canvas. It needs no graphic, and adds no draw call.
class RectMask final : public MaskBase {};

}  // namespace vorn
