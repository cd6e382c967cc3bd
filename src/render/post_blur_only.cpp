/*
 * Blurs the camera image by copying it into a quarter-size target and running pairs of material
 * passes over it. Awake prepares the material and leaves the effect disabled. Once enabled,
 * OnRenderImage borrows the small target and hands it to Blur, which bounces between it and a
 * second one and writes its last pass to the destination. Without a graphics device, silentError
 * turns all this into a plain copy.
 */
#include "render/post_blur_only.h"

#include "base/log.h"
#include "base/scope_exit.h"
#include "base/types/class.h"
#include "render/post_processing_utils.h"

namespace vorn {

// Blur adds 1 and 2 to this offset, so Small uses passes 1 and 2, Medium 3 and 4, Big 5 and 6.
void PostBlurOnly::setKernel() {
    switch (kernelSize) {
        case BlurKernelSize::Small:
        case BlurKernelSize::Medium:
        case BlurKernelSize::Big: m_kernel = 2 * static_cast<int>(kernelSize); return;
        default: m_kernel = 0;
    }
}

void PostBlurOnly::Awake() {
    if (!PostProcessingUtils::IsInitialized) PostProcessingUtils::InitializeIds();
    instance = this;
    // This comes before the checks below, so the effect ends up disabled whichever way Awake
    // leaves.
    SetEnabled(false);
    if (!Graphics::HasDevice()) {
        Log::Error("找不到显卡");
        silentError = true;
        return;
    }
    if (const Ref<Shader> shader = Shader::Find("Hidden/PostBlur")) {
        m_BlurMaterial = New<Material>(*shader);
    } else {
        Log::Error("PostBlur shader not found!");
        // m_BlurMaterial stays empty in this case and Blur uses it without a test, so the whole
        // object is switched off.
        GetSceneObject().SetActive(false);
    }
}

void PostBlurOnly::OnDestroy() {
    // A later instance may have taken the place already, and must not be cleared by an older one
    // going away.
    if (instance == this) instance = nullptr;
}

void PostBlurOnly::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    if (silentError) return Graphics::Blit(source, destination);
    if (!PostProcessingUtils::IsInitialized) PostProcessingUtils::InitializeIds();
    // The shift by 2 divides by four: an image of 1920 by 1080 is blurred at 480 by 270.
    const Ref<RenderTexture> quarter =
        PostProcessingUtils::GetTempRenderTarget(source->Width() >> 2, source->Height() >> 2);
    // A shader that lacks a pass throws, and the targets still go back.
    const ScopeExit giveBack([&] { PostProcessingUtils::ReleaseTempRenderTarget(quarter); });
    Graphics::Blit(source, quarter);
    Blur(quarter, destination);
}

// The source is overwritten and discarded along the way, so it must be a target the caller can
// spare, as the quarter-size one is.
void PostBlurOnly::Blur(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    const int iterations = std::max(m_iterations, 1);
    const Ref<RenderTexture> across =
        RenderTexture::Borrow(source->Width(), source->Height(), 0, source->Format());
    const ScopeExit giveBack([&] { RenderTexture::GiveBack(across); });
    for (int iteration = 0; iteration < iterations; ++iteration) {
        // The radius grows with each round: an interpolation of 1 gives 1, 2, 3 and so on.
        m_BlurMaterial->SetFloat(PropertyId(PostProcessingUtils::Radius), m_interpolation * (1 + iteration));
        Graphics::Blit(source, across, m_BlurMaterial, m_kernel + 1);
        source->DiscardContents();
        // Every round but the last writes back into source, which the next round reads; with a
        // single round the result goes straight to destination.
        Graphics::Blit(across, iteration == iterations - 1 ? destination : source, m_BlurMaterial,
                       m_kernel + 2);
        across->DiscardContents();
    }
}

void PostBlurOnly::Describe(Class<PostBlurOnly, ImageEffect>& type) {
    type.Variable("instance", &Instance)
        .Method("setKernel", &PostBlurOnly::setKernel)
        .Field("silentError", &PostBlurOnly::silentError)
        .Field("m_iterations", &PostBlurOnly::m_iterations, Stored)
        .Field("m_interpolation", &PostBlurOnly::m_interpolation, Stored)
        .Field("m_kernel", &PostBlurOnly::m_kernel)
        .Field("kernelSize", &PostBlurOnly::kernelSize, Stored);
}

const Described<PostBlurOnly> kPostBlurOnly("PostBlurOnly");
const DescribedEnum<BlurKernelSize> kBlurKernelSize("PostBlurOnly.BlurKernelSize",
                                                    {{"Small", BlurKernelSize::Small},
                                                     {"Medium", BlurKernelSize::Medium},
                                                     {"Big", BlurKernelSize::Big}});

}  // namespace vorn
