// Bloom and tone mapping of the camera image, for the one current layer among those registered. The scripts
// switch it, and bloom and HDR, through the module of the same name.
#pragma once

#include "render/post_process_layer.h"

namespace vorn {

class PostProcessHanding {
public:
    PostProcessHanding() = delete;

    static constexpr int m_prefilterPass = 0, m_downSamplePass = 1, m_upSamplePass = 2, m_toneMappingPass = 3;
    static constexpr int _MaxPyramidBlurLevel = 16;

    static void AddLayer(const Ref<PostProcessLayer>& layer);
    static void RemoveLayer(const Ref<PostProcessLayer>& layer);
    static bool hasLayer(const Ref<PostProcessLayer>& layer);
    static void ActiveLayer(const Ref<PostProcessLayer>& layer);
    static void DeActiveLayer(const Ref<PostProcessLayer>& layer);
    // Writes the destination whatever happens: with Use off, or without the packed float format, settings or
    // material, it is a copy.
    static void ProcessCameraImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination);
    static void getRenderTargetResolution(RenderResolution resolution);
    static int getScreenWidth(int width);

    static bool EnableHDR();
    static void SetEnableHDR(bool enable) { _EnableHDR = enable; }
    static bool EnableBloom() { return _EnableBloom; }
    static void SetEnableBloom(bool enable) { _EnableBloom = enable; }
    static bool Use() { return _Use; }
    static void SetUse(bool use);
    static bool SupportR11G11B10() { return CheckR11G11B10Support(); }
    static bool CheckR11G11B10Support();
    static RenderFormat RTFormat();
    static Ref<Material> mtlPostProcess();
    static const std::vector<Ref<PostProcessLayer>>& Layers() { return m_Layers; }
    static Ref<PostProcessLayer> LastLayer() { return m_LastLayer; }

    template <class T>
    static void Fill(std::vector<T>& list, const T& value) {
        std::ranges::fill(list, value);
    }

    static void Describe(Class<PostProcessHanding>& type);

    static inline int resolutionX = 0, resolutionY = 0;

private:
    static inline std::vector<Ref<RenderTexture>> m_downSampleTargets =
        std::vector<Ref<RenderTexture>>(_MaxPyramidBlurLevel);
    static inline std::vector<Ref<RenderTexture>> m_upSampleTargets =
        std::vector<Ref<RenderTexture>>(_MaxPyramidBlurLevel);
    static inline std::vector<Ref<PostProcessLayer>> m_Layers;
    static inline Ref<PostProcessLayer> m_LastLayer;
    static inline Ref<Material> m_mtlPostProcess;
    static inline bool _EnableHDR = true, _EnableBloom = true, _Use = true;
};

}  // namespace vorn
