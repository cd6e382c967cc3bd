// Shows a virtual texture in the raw image of its child "HighTex", with a window as large as its own
// rectangle.
#pragma once

#include "uikit/drawing/raw_image.h"
#include "virtual_texture/virtual_texture_display.h"

namespace vorn {

class VirtualTextureUI final : public VirtualTextureDisplay {
public:
    static constexpr const char* GEN_RAWIMAGE_NAME = "HighTex";

    static void Describe(Class<VirtualTextureUI, VirtualTextureDisplay>& type);

private:
    std::optional<std::string> Prepare() override;
    Vector2 VisibleSize() const override;
    void Show(const Ref<RenderTexture>& target) override;
    // The raw image's texture rectangle.
    void OnUVUpdate(float u, float v) override;
    void Release() override;

    Ref<RawImage> _target;
};

}  // namespace vorn
