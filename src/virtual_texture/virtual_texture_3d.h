// Shows a virtual texture on a mesh renderer, through a material of its own whose main texture is the
// window target.
#pragma once

#include "graphics/renderer.h"
#include "virtual_texture/virtual_texture_display.h"

namespace vorn {

class VirtualTexture3d final : public VirtualTextureDisplay {
public:
    const Ref<Material>& GetMaterial() const { return _material; }

    static void Describe(Class<VirtualTexture3d, VirtualTextureDisplay>& type);

    // The visible part, in pixels of the full-resolution picture.
    int TextureSizeX = 0, TextureSizeY = 0;
    Ref<MeshRenderer> TargetRenderer;
    std::string ShaderName = "Unlit/Texture";

private:
    std::optional<std::string> Prepare() override;
    Vector2 VisibleSize() const override;
    void Show(const Ref<RenderTexture>& target) override;
    // The main texture's offset.
    void OnUVUpdate(float u, float v) override;
    void Release() override;

    Ref<Material> _material;
};

}  // namespace vorn
