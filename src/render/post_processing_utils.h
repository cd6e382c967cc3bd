// What the camera effects and the UI blur share: the working resolution, the render format, temporaries that
// are tracked until they are given back, and the shader id of "_Radius".
#pragma once

#include "graphics/material.h"
#include "graphics/render_texture.h"

namespace vorn {

// The divisor of the working resolution: 1, 2 or 4.
enum class MainThresholdSizeEnum { Full, Half, Quarter };
// How a target's colours are stored: linear, or sRGB-encoded.
enum class ColorSpace { Default, Linear, sRGB };

// The sRGB transfer function, from gamma-encoded to linear.
float GammaToLinear(float value);

class PostProcessingUtils {
public:
    PostProcessingUtils() = delete;

    static void InitializeIds();
    static void GetRenderTargetResolution();
    // Each side is at least 1.
    static Ref<RenderTexture> GetTempRenderTarget(int width, int height);
    // Only one that GetTempRenderTarget handed out, and only once.
    static void ReleaseTempRenderTarget(const Ref<RenderTexture>& target);
    static void ReleaseAllRT();
    static void EnsureKeywordEnabled(const Ref<Material>& mat, std::string_view keyword, bool state);
    // Of the working resolution, with point filtering; the caller owns it.
    static Ref<RenderTexture> CreateRT();
    static void ReleaseRT(const Ref<RenderTexture>& target);
    // Like CreateRT, with no depth, in the working format: the caller owns it.
    static Ref<RenderTexture> CreateRenderTarget();

    // The shared UI target, of the working resolution with a 16-bit depth, made on the first request and
    // kept.
    static Ref<RenderTexture> GetUITargetIfNullCreate();
    static bool UITargetUsing() { return m_UITargetRef > 0; }
    static void AddUITargetRef() { ++m_UITargetRef; }
    // Never below 0.
    static void ReleaseUITarget() { m_UITargetRef = std::max(m_UITargetRef - 1, 0); }

    static void Describe(Class<PostProcessingUtils>& type);

    static inline bool IsInitialized = false;
    static inline MainThresholdSizeEnum m_mainThresholdSize = MainThresholdSizeEnum::Half;
    static inline int resolutionX = 0, resolutionY = 0;
    static inline int Radius = 0;
    static inline RenderFormat CurrentRTFormat = RenderFormat::RGBA32;
    static inline FilterMode CurrentFilterMode = FilterMode::Bilinear;
    static inline WrapMode CurrentWrapMode = WrapMode::Clamp;
    static inline ColorSpace CurrentReadWriteMode = ColorSpace::Linear;
    static inline std::vector<Ref<RenderTexture>> _allocatedRT;
    // The shared target of the UI blur.
    static inline int m_UITargetRef = 0;
    static inline Ref<RenderTexture> m_UIBlurTarget;
};

class PostEffectUtils {
public:
    PostEffectUtils() = delete;

    // None without a shader. What is made here is never saved, and stays while it is held, whatever unloads
    // the assets that nothing uses.
    static Ref<Material> CheckShaderAndCreateMaterial(const Ref<Shader>& shader);
    // The material itself when it already draws with that shader.
    static Ref<Material> CheckShaderAndCreateMaterial(const Ref<Shader>& shader,
                                                      const Ref<Material>& material);

    static void Describe(Class<PostEffectUtils>& type);
};

}  // namespace vorn
