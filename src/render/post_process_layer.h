// Bloom and tone mapping for the cameras that carry a layer: the settings that a scene holds, and the layer
// component that hands its camera's image to PostProcessHanding.
#pragma once

#include "graphics/camera.h"
#include "graphics/pipeline/render_pipeline.h"

namespace vorn {

enum class RenderResolution { ELow, EMedium, EHigh };

struct BloomParam {
    static BloomParam Default() { return {}; }
    static void Describe(Class<BloomParam>& type);

    float _Intensity = 0.5f;
    float _Threshold = 1.1f;
    float _SoftKnee = 0.5f;
    float _Radius = 4;
};

// One to a scene: the last one made is the one that counts.
class PostProcessSettings final : public Behaviour {
public:
    static Ref<PostProcessSettings> Instance() { return _instance; }
    void Init() { _init = true; }

    static void Describe(Class<PostProcessSettings, Behaviour>& type);

    RenderResolution m_RenderResolution = RenderResolution::EMedium;
    BloomParam m_bloomParam;
    Vector4 m_toneMappingParam{3.11f, 1.32f, 0.43f, 0.33f};
    bool _init = false;

private:
    void Awake() override { _instance = this; }
    void OnDestroy() override {
        if (_instance == this) _instance = nullptr;
    }

    static inline Ref<PostProcessSettings> _instance;
};

class PostProcessLayer final : public ImageEffect {
public:
    // Of its own scene object, found once.
    Ref<Camera> GetCamera();

    static void Describe(Class<PostProcessLayer, ImageEffect>& type);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPreRender() override;
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;

    Ref<Camera> m_Camera;
};

}  // namespace vorn
