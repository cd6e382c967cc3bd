// The switches through which the scripts change graphics quality while the game runs: HDR, post-processing,
// the quality level (with its fast-bloom and depth-outline renderers), multisampling, render scale, frame
// rate, the main light's real shadows and cheap fake shadows under the battle heroes. Each switch but the
// fake shadows writes a line beginning with "!!" and its name. It keeps no preferences: the scripts choose
// and remember.
#pragma once

#include "graphics/camera.h"
#include "graphics/light.h"
#include "graphics/pipeline/quality_settings.h"
#include "graphics/pipeline/volume.h"

namespace vorn {

// One set of quality choices, for the scripts to keep. Nothing here fills or reads it.
struct QualityChoices {
    static void Describe(Class<QualityChoices>& type);

    bool supportHDR = false;
    bool postProcessing = false;
    float bloomThreshold = 0;
    float bloomIntensity = 0;
    float contrastValue = 0;
    bool cheapBloom = false;
    bool fakeShadow = false;
    bool realtimeShadow = false;
    int msaa = 0;
};

class GraphicSettingsHelper final : public Behaviour {
public:
    static constexpr int kPlainLevel = 1, kFastBloomLevel = 2, kDepthOutlineLevel = 4;

    void SetHDR(bool isOn);
    // Of the collected cameras and the volume; nothing before the cameras have been collected.
    void SetPostprocess(bool isOn);
    void SetFastBloom(bool isOn);
    void SetDepthOutline(bool isOn);
    // Throws for a level that the project lacks, or that has no pipeline settings of its own.
    void SetQualityLevel(int level);
    void SetRealShadow(bool isOn);
    void SetFakeShadow(bool isOn);
    // 2 to the power of the value, from 0 to 3.
    void SetMSAA(int value);
    void SetFrameRate(int value);
    void SetRenderScale(float scale);

    static void Describe(Class<GraphicSettingsHelper, Behaviour>& type);

    Ref<SceneObject> fakeShadowPrefab;
    bool isReady = false;
    Ref<SceneObject> cameraHolder;
    Ref<Light> mainLight;
    Ref<Volume> volume;
    Ref<SceneObject> shadowFloor;
    std::vector<Ref<Camera>> cameras;
    Ref<PipelineSettings> currentAsset;
    std::vector<Ref<PipelineSettings>> renderAssetList;
    std::vector<Ref<SceneObject>> fakeShadowList;

private:
    void Awake() override;
    // How the level switches share their work: the multisample count that the target level gets.
    void SwitchLevel(int level, std::optional<int> samples);
    PipelineSettings& Current() const;
    void AddFakeShadows(const std::vector<Ref<SceneObject>>& entities);
    void RemoveFakeShadows(const std::vector<Ref<SceneObject>>& entities);

    Ref<SceneObject> FakeShadowOf(const SceneObject& entity);

    bool m_camerasCollected = false;
    // The shadows destroyed, until they are gone.
    std::vector<Ref<SceneObject>> m_doomed;
};

}  // namespace vorn
