/*
 * Answers pointer hits by the mask's rectangle, whatever the graphic shows, and tells the
 * surrounding canvas when a mask's settings change.
 */
#include "uikit/drawing/masks.h"

#include "base/types/class.h"
#include "uikit/canvas/canvas.h"

namespace vorn {

bool MaskBase::AcceptsHit(Vector2 screenPoint, const Ref<Camera>& camera) {
    return GetRectTransform().ContainsScreenPoint(screenPoint, camera);
}

void MaskBase::InvalidateCanvas() const {
    if (const Ref<Canvas> canvas = Canvas::Around(GetSceneObject())) canvas->Invalidate();
}

void Mask::SetShowMaskGraphic(bool show) {
    // While the mask is disabled the new value is just kept, since OnEnable invalidates the canvas
    // anyway.
    if (Assign(m_showMaskGraphic, show) && IsActiveAndEnabled()) InvalidateCanvas();
}

void Mask::SetKeepsStencil(bool keep) {
    if (Assign(m_keepsStencil, keep) && IsActiveAndEnabled()) InvalidateCanvas();
}

void Mask::Describe(Class<Mask, Widget>& type) {
    type.Property("showMaskGraphic", &Mask::ShowMaskGraphic, &Mask::SetShowMaskGraphic, Stored);
}

const Described<Mask> kMask("Engine.UI.Mask");
const Described<RectMask> kRectMask("Engine.UI.RectMask");

}  // namespace vorn
