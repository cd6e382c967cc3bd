/*
 * Lends out render textures from the engine's pool in a common format and size, and builds
 * materials from shaders. InitializeIds picks the format and works out the resolution; CreateRT,
 * CreateRenderTarget and GetUITargetIfNullCreate run it on first use, while GetTempRenderTarget
 * does not. Targets from GetTempRenderTarget are recorded in _allocatedRT and can be returned one
 * by one or all together, whereas the others are not recorded and must be returned by their holder
 * through ReleaseRT. All of this state is static and has no locking.
 */
#include "render/post_processing_utils.h"

#include "base/types/class.h"
#include "host/screen.h"

namespace vorn {
namespace {

constexpr int kUITargetDepth = 16;

int DivisorOf(MainThresholdSizeEnum size) {
    switch (size) {
        case MainThresholdSizeEnum::Full: return 1;
        case MainThresholdSizeEnum::Quarter: return 4;
        // Covers Half, and any value outside the enum, so the result is never 0 and can be divided
        // by.
        default: return 2;
    }
}

// Integer division can yield a side of 0, as 1 / 4 does, so both sides are raised to 1. Only
// ColorSpace::sRGB turns the sRGB flag on; Default gives the same descriptor as Linear.
RenderTextureDescriptor TrackedDescriptor(int width, int height, ColorSpace mode) {
    return {.width = std::max(width, 1),
            .height = std::max(height, 1),
            .format = PostProcessingUtils::CurrentRTFormat,
            .sRGB = mode == ColorSpace::sRGB};
}

}  // namespace

// Linear near black and a power curve above it; the pieces meet at 0.04045, which maps to about
// 0.0031. An input of 0.5 gives about 0.214.
float GammaToLinear(float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

void PostProcessingUtils::InitializeIds() {
    IsInitialized = true;
    // Without support for the packed format, CurrentRTFormat keeps what it held, by default
    // RGBA32.
    if (RenderTexture::SupportsFormat(RenderFormat::PackedFloat)) CurrentRTFormat = RenderFormat::PackedFloat;
    GetRenderTargetResolution();
    Radius = PropertyId("_Radius").Number();
}

// A snapshot: after the screen size or m_mainThresholdSize changes, it must be called again.
// Division truncates, so a width of 1921 at Half gives 960.
void PostProcessingUtils::GetRenderTargetResolution() {
    resolutionX = Screen::Width() / DivisorOf(m_mainThresholdSize);
    resolutionY = Screen::Height() / DivisorOf(m_mainThresholdSize);
}

// Filter, wrap and colour space come from the Current fields at the time of the call, so set those
// beforehand. They are set on every loan, as a pooled texture may come with other settings.
Ref<RenderTexture> PostProcessingUtils::GetTempRenderTarget(int width, int height) {
    const Ref<RenderTexture> target =
        RenderTexture::Borrow(TrackedDescriptor(width, height, CurrentReadWriteMode));
    target->SetFilter(CurrentFilterMode);
    target->SetWrap(CurrentWrapMode);
    _allocatedRT.push_back(target);
    return target;
}

void PostProcessingUtils::ReleaseTempRenderTarget(const Ref<RenderTexture>& target) {
    const auto tracked = std::ranges::find(_allocatedRT, target);
    // A null, foreign or already returned target is ignored, which keeps the pool from receiving
    // it twice.
    if (!target || tracked == _allocatedRT.end()) return;
    target->DiscardContents();
    RenderTexture::GiveBack(target);
    // Erased last, so that a caller's reference into the list itself still names the target during
    // the two calls above.
    _allocatedRT.erase(tracked);
}

// Invalidates every temporary still on loan, so no one may go on using one afterwards. Targets
// from CreateRT and the UI target are not in the list and stay.
void PostProcessingUtils::ReleaseAllRT() {
    for (const Ref<RenderTexture>& target : _allocatedRT) {
        if (!target) continue;
        target->DiscardContents();
        RenderTexture::GiveBack(target);
    }
    _allocatedRT.clear();
}

void PostProcessingUtils::EnsureKeywordEnabled(const Ref<Material>& mat, std::string_view keyword,
                                               bool state) {
    // The keyword is written only when its state differs, and a null material is ignored.
    if (mat && mat->IsKeywordEnabled(keyword) != state) mat->SetKeyword(keyword, state);
}

Ref<RenderTexture> PostProcessingUtils::CreateRT() {
    if (!IsInitialized) InitializeIds();
    const Ref<RenderTexture> target =
        RenderTexture::Borrow(TrackedDescriptor(resolutionX, resolutionY, ColorSpace::Linear));
    // Point and Clamp are fixed here, independent of the Current fields that temporaries follow.
    target->SetFilter(FilterMode::Point);
    target->SetWrap(WrapMode::Clamp);
    return target;
}

// Does not look at _allocatedRT. A tracked temporary must go through ReleaseTempRenderTarget
// instead, or it would stay listed and be given back again by ReleaseAllRT.
void PostProcessingUtils::ReleaseRT(const Ref<RenderTexture>& target) {
    if (!target) return;
    target->DiscardContents();
    RenderTexture::GiveBack(target);
}

Ref<RenderTexture> PostProcessingUtils::CreateRenderTarget() {
    if (!IsInitialized) InitializeIds();
    const Ref<RenderTexture> target =
        RenderTexture::Borrow(TrackedDescriptor(resolutionX, resolutionY, ColorSpace::Linear));
    target->SetFilter(FilterMode::Point);
    target->SetWrap(WrapMode::Clamp);
    return target;
}

Ref<RenderTexture> PostProcessingUtils::GetUITargetIfNullCreate() {
    if (!IsInitialized) InitializeIds();
    // The size is fixed by the first request; later changes of the working resolution do not reach
    // an existing target. The use count is separate, and this call does not raise it.
    if (m_UIBlurTarget) return m_UIBlurTarget;
    RenderTextureDescriptor descriptor = TrackedDescriptor(resolutionX, resolutionY, ColorSpace::Linear);
    descriptor.depthBits = kUITargetDepth;
    m_UIBlurTarget = RenderTexture::Borrow(descriptor);
    m_UIBlurTarget->SetFilter(FilterMode::Point);
    m_UIBlurTarget->SetWrap(WrapMode::Clamp);
    return m_UIBlurTarget;
}

Ref<Material> PostEffectUtils::CheckShaderAndCreateMaterial(const Ref<Shader>& shader) {
    return shader ? New<Material>(*shader) : nullptr;
}

Ref<Material> PostEffectUtils::CheckShaderAndCreateMaterial(const Ref<Shader>& shader,
                                                            const Ref<Material>& material) {
    if (!shader) return nullptr;
    // Reusing the material keeps the properties set on it. With another shader a new material is
    // made and the one passed in is left unchanged.
    if (material && material->GetShader() == shader) return material;
    return New<Material>(*shader);
}

// The variables are exposed through getters alone, so each read returns the present value;
// UITargetUsing is computed from the count.
void PostProcessingUtils::Describe(Class<PostProcessingUtils>& type) {
    type.Function("InitializeIds", &InitializeIds)
        .Function("GetRenderTargetResolution", &GetRenderTargetResolution)
        .Function("GetTempRenderTarget", &GetTempRenderTarget)
        .Function("ReleaseTempRenderTarget", &ReleaseTempRenderTarget)
        .Function("ReleaseAllRT", &ReleaseAllRT)
        .Function("EnsureKeywordEnabled", &EnsureKeywordEnabled)
        .Function("CreateRT", &CreateRT)
        .Function("ReleaseRT", &ReleaseRT)
        .Function("CreateRenderTarget", &CreateRenderTarget)
        .Function("GetUITargetIfNullCreate", &GetUITargetIfNullCreate)
        .Function("AddUITargetRef", &AddUITargetRef)
        .Function("ReleaseUITarget", &ReleaseUITarget)
        .Variable("UITargetUsing", &UITargetUsing)
        .Variable("m_UITargetRef", [] { return m_UITargetRef; })
        .Variable("IsInitialized", [] { return IsInitialized; })
        .Variable("resolutionX", [] { return resolutionX; })
        .Variable("resolutionY", [] { return resolutionY; })
        .Variable("Radius", [] { return Radius; })
        .Variable("CurrentRTFormat", [] { return CurrentRTFormat; });
}

void PostEffectUtils::Describe(Class<PostEffectUtils>& type) {
    // The cast selects the two-argument overload. With the material left out it is null, and the
    // call then makes a new one, just as the one-argument overload does.
    type.Function("CheckShaderAndCreateMaterial",
                  static_cast<Ref<Material> (*)(const Ref<Shader>&, const Ref<Material>&)>(
                      &CheckShaderAndCreateMaterial),
                  Defaults(nullptr));
}

const Described<PostProcessingUtils> kPostProcessingUtils("PostProcessingUtils");
const Described<PostEffectUtils> kPostEffectUtils("PostEffectUtils");
const DescribedEnum<MainThresholdSizeEnum> kMainThresholdSizeEnum("MainThresholdSizeEnum",
                                                                  {{"Full", MainThresholdSizeEnum::Full},
                                                                   {"Half", MainThresholdSizeEnum::Half},
                                                                   {"Quarter",
                                                                    MainThresholdSizeEnum::Quarter}});
const DescribedEnum<ColorSpace> kColorSpace("ColorSpace", {{"Default", ColorSpace::Default},
                                                           {"Linear", ColorSpace::Linear},
                                                           {"sRGB", ColorSpace::sRGB}});

}  // namespace vorn
