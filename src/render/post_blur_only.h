// Shows the camera's image blurred at a quarter of its size. It starts switched off; the scripts switch it
// through LuaHelper.SetBlurOnlyEnable.
#pragma once

#include "graphics/pipeline/render_pipeline.h"

namespace vorn {

enum class BlurKernelSize { Small, Medium, Big };

class PostBlurOnly final : public ImageEffect {
public:
    static Ref<PostBlurOnly> Instance() { return instance; }

    // The pass offset of the kernel size: 0, 2 or 4. Nothing calls it.
    void setKernel();

    static void Describe(Class<PostBlurOnly, ImageEffect>& type);

    bool silentError = false;
    Ref<Material> m_BlurMaterial;
    int m_iterations = 1;
    float m_interpolation = 1;
    int m_kernel = 0;
    BlurKernelSize kernelSize = BlurKernelSize::Small;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;
    void Blur(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination);

    static inline Ref<PostBlurOnly> instance;
};

}  // namespace vorn
