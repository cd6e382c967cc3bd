#include "virtual_texture/virtual_texture_ui.h"

#include "base/types/class.h"
#include "uikit/rect_transform.h"

namespace vorn {

std::optional<std::string> VirtualTextureUI::Prepare() {
    const Ref<SceneObject> child = GetSceneObject().FindChild(GEN_RAWIMAGE_NAME);
    _target = child ? child->GetComponent<RawImage>() : nullptr;
    if (!_target) return fmt::format("it has no child \"{}\" with a raw image", GEN_RAWIMAGE_NAME);
    return std::nullopt;
}

Vector2 VirtualTextureUI::VisibleSize() const {
    const Ref<RectTransform> rect = GetSceneObject().GetComponent<RectTransform>();
    return rect ? Vector2{rect->GetRect().width, rect->GetRect().height} : Vector2{};
}

void VirtualTextureUI::Show(const Ref<RenderTexture>& target) {
    _target->SetTexture(target);
}

void VirtualTextureUI::OnUVUpdate(float u, float v) {
    _target->SetUvRect({u, -v, 1, 1});
}

void VirtualTextureUI::Release() {
    if (_target) std::exchange(_target, nullptr)->SetTexture(nullptr);
}

void VirtualTextureUI::Describe(Class<VirtualTextureUI, VirtualTextureDisplay>&) {}

const Described<VirtualTextureUI> kVirtualTextureUI("VirtualTextureUI");

}  // namespace vorn
