/*
 * Gives the mask its own part-mask material, and switches the cells' renderers in and out of the
 * stencil test. A cell's isStencil records which state its materials were last given, so Refresh
 * and OnRecycle each write only on a real change.
 */
#include "ui/masks/stencil_masks.h"

#include "base/log.h"
#include "base/types/class.h"
#include "graphics/material.h"
#include "graphics/render_state.h"
#include "graphics/renderer.h"
#include "uikit/drawing/image.h"

namespace vorn {

void UIMaskEx::Awake() {
    Mask::Awake();
    SetKeepsStencil(true);
}

void UIMaskEx::Start() {
    if (const Ref<Image> image = GetSceneObject().GetComponent<Image>()) GivePartMaskMaterial(*image);
    Mask::Start();
}

void UIMaskEx::GivePartMaskMaterial(Image& image) const {
    const Ref<Shader> shader = Shader::Find("UI/PartMask");
    if (!shader) {
        Log::Warning("the UIMaskEx on {} keeps its image's material: there is no shader UI/PartMask",
                     GetSceneObject().Name());
        return;
    }
    const auto material = New<Material>(*shader);
    material->SetRenderQueue(3000);
    image.SetMaterial(material);
}

void UIMaskEx::Describe(Class<UIMaskEx, Mask>& /*type*/) {}

void UIMaskCell::Refresh() {
    // Enabling and reparenting both lead here, so a cell enabled before it is placed under a mask
    // joins once it gets there.
    if (!isEnable || isStencil || !GetSceneObject().GetComponentInParent<UIMaskEx>()) return;
    isStencil = true;
    SetStencil(1, Compare::Equal);
}

void UIMaskCell::OnRecycle() {
    // A cell that never joined leaves its materials untouched.
    if (!std::exchange(isStencil, false)) return;
    SetStencil(0, Compare::Always);
}

void UIMaskCell::SetStencil(int reference, Compare compare) const {
    // Inactive renderers are included, so that parts switched on later are cut as well.
    for (const Ref<Renderer>& renderer :
         GetSceneObject().GetComponentsInChildren<Renderer>(Include::Inactive)) {
        for (const Ref<Material>& material : renderer->Materials()) {
            material->SetInt(RenderState::kStencil, reference);
            material->SetInt(RenderState::kStencilCompare, compare);
        }
    }
}

void UIMaskCell::Describe(Class<UIMaskCell, Behaviour>& type) {
    type.Field("isEnable", &UIMaskCell::isEnable, Stored).Field("isStencil", &UIMaskCell::isStencil);
}

const Described<UIMaskEx> kUIMaskEx("UIMaskEx");
const Described<UIMaskCell> kUIMaskCell("UIMaskCell");

}  // namespace vorn
