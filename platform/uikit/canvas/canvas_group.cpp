/*
 * Combines the canvas groups on and above an object into one effect, and has the affected canvases
 * drawn again when a group changes. EffectOn climbs to the topmost object and applies the groups
 * on the way back down.
 */
#include "uikit/canvas/canvas_group.h"

#include "base/types/class.h"
#include "uikit/canvas/canvas.h"

namespace vorn {

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    const Effect above = parent ? EffectOn(*parent) : Effect();
    const CanvasGroup* group = FindEnabled<CanvasGroup>(object);
    return group ? group->AppliedTo(above) : above;
}

// Alphas multiply and the flags must all hold: 0.5 below 0.5 gives 0.25, or 0.5 if this group
// ignores its parents.
CanvasGroup::Effect CanvasGroup::AppliedTo(Effect above) const {
    if (m_ignoreParentGroups) above = {};
    return {above.alpha * m_alpha, above.interactable && m_interactable,
            above.blocksRaycasts && m_blocksRaycasts};
}

void CanvasGroup::SetAlpha(float alpha) {
    // A fade needs only new drawing, so widgets are not told. A disabled group has no effect, and
    // enabling it announces whatever was set meanwhile.
    if (Assign(m_alpha, Clamp01(alpha)) && IsActiveAndEnabled()) InvalidateCanvases();
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (Assign(m_interactable, interactable) && IsActiveAndEnabled()) AnnounceChange();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (Assign(m_ignoreParentGroups, ignore) && IsActiveAndEnabled()) AnnounceChange();
}

void CanvasGroup::AnnounceChange() {
    InvalidateCanvases();
    Broadcast(&Widget::OnCanvasGroupChanged);
}

void CanvasGroup::InvalidateCanvases() const {
    // This reaches the canvas that draws the group's own object; the loop adds canvases further
    // down, which may draw for themselves.
    if (const Ref<Canvas> around = Canvas::Around(GetSceneObject())) around->Invalidate();
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        if (canvas->GetSceneObject().IsWithin(GetSceneObject())) canvas->Invalidate();
    }
}

void CanvasGroup::Describe(Class<CanvasGroup, Widget>& type) {
    using Self = CanvasGroup;
    type.Property("alpha", &Self::Alpha, &Self::SetAlpha, Stored)
        .Property("interactable", &Self::Interactable, &Self::SetInteractable, Stored)
        .Property("blocksRaycasts", &Self::BlocksRaycasts, &Self::SetBlocksRaycasts, Stored)
        .Property("ignoreParentGroups", &Self::IgnoreParentGroups, &Self::SetIgnoreParentGroups, Stored);
}

const Described<CanvasGroup> kCanvasGroup("Engine.CanvasGroup");

}  // namespace vorn
