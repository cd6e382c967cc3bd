#include "virtual_texture/virtual_texture_3d.h"

#include "base/types/class.h"

namespace vorn {
namespace {

const PropertyId kMainTextureScaleAndOffset("_MainTex_ST");

}  // namespace

std::optional<std::string> VirtualTexture3d::Prepare() {
    if (!TargetRenderer) return "it has no renderer";
    const Ref<Shader> shader = Shader::Find(ShaderName);
    if (!shader) return fmt::format("there is no shader \"{}\"", ShaderName);
    _material = New<Material>(*shader);
    _material->SetName("VirtualTexture");
    return std::nullopt;
}

Vector2 VirtualTexture3d::VisibleSize() const {
    return {static_cast<float>(TextureSizeX), static_cast<float>(TextureSizeY)};
}

void VirtualTexture3d::Show(const Ref<RenderTexture>& target) {
    _material->SetTexture(kMainTexture, target);
    TargetRenderer->SetSharedMaterial(_material);
}

void VirtualTexture3d::OnUVUpdate(float u, float v) {
    const auto* set = _material->Find(kMainTextureScaleAndOffset);
    const Vector4 current = set ? std::get<Vector4>(*set) : Vector4{1, 1, 0, 0};
    _material->SetVector(kMainTextureScaleAndOffset, {current.x, current.y, u, -v});
}

void VirtualTexture3d::Release() {
    if (!_material) return;
    if (TargetRenderer && TargetRenderer->SharedMaterial() == _material)
        TargetRenderer->SetSharedMaterials({});
    std::exchange(_material, nullptr)->Destroy();
}

void VirtualTexture3d::Describe(Class<VirtualTexture3d, VirtualTextureDisplay>& type) {
    type.Field("TextureSizeX", &VirtualTexture3d::TextureSizeX, Stored)
        .Field("TextureSizeY", &VirtualTexture3d::TextureSizeY, Stored)
        .Field("TargetRenderer", &VirtualTexture3d::TargetRenderer, Stored)
        .Field("ShaderName", &VirtualTexture3d::ShaderName, Stored);
}

const Described<VirtualTexture3d> kVirtualTexture3d("VirtualTexture3d");

}  // namespace vorn
