// A testers' panel for tuning graphics on a device: the present, averaged and accumulated frame rates, and
// switches for HDR, real shadows (with cheap fake shadows under the heroes while they are off), the
// fast-bloom level, post-processing, multisampling and the target frame rate. Each choice takes effect at
// once, is kept in the preferences and comes back at the next start. It lives in a test scene that wires its
// controls; the scripts do not reach it.
#pragma once

#include <deque>

#include "graphics/camera.h"
#include "graphics/light.h"
#include "graphics/pipeline/quality_settings.h"
#include "graphics/pipeline/volume.h"

namespace vorn {

class Dropdown;
class Text;
class Toggle;

class DebugUIManager final : public Behaviour {
public:
    static constexpr int kPlainLevel = 1, kCheapBloomLevel = 2;
    // Of the smoothed rates that "Avg FPS" covers.
    static constexpr std::size_t kAveragedRates = 60;

    void OnToggleHDR(bool isOn);
    void OnToggleShadow(bool isOn);
    void OnToggleCheapBloom(bool isOn);
    void OnTogglePostprocess(bool isOn);
    void OnMSAAChanged(int index);
    void OnFrameRateChanged(int index);
    void OnToggleFakeShadow(bool isOn);
    void ClearFPS();

    static void Describe(Class<DebugUIManager, Behaviour>& type);

    // Wired in the scene.
    Ref<SceneObject> settingsPanel;
    Ref<Text> fpsText, avgFPSText, accFPSText;
    Ref<Toggle> postprocessToggle, hdrToggle, shadowToggle, cheapBloomToggle;
    Ref<Dropdown> msaaDropdown, frameRateDropdown;
    Ref<SceneObject> fakeShadowPrefab;

    // Found or made while it runs.
    Ref<SceneObject> cameraHolder;
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<PipelineSettings>> renderAssetList;
    Ref<PipelineSettings> currentAsset;
    Ref<Light> mainLight;
    Ref<SceneObject> shadowFloor;
    Ref<Volume> volume;
    std::vector<Ref<SceneObject>> fakeShadowList;
    float deltaTime = 0;
    std::deque<float> fpsQueue;
    float sumFPS = 0;
    float sumAccFPS = 0;
    int fpsCount = 0;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void SeedPreferences();
    void FillLists();
    void AttachHandlers();
    // The saved choices that differ from the live ones, put into effect without touching the others.
    void ApplySavedChoices();
    // Carries the HDR flag and the samples over to the level, and makes its settings the ones changed.
    void SwitchLevel(int level);
    void ApplyPostprocess(bool isOn);
    void ResetAndSave();
    PipelineSettings& Current() const;
    Light& MainLight() const;

    // Counts the fake-shadow passes, so that one can tell when turning the shadow toggle off ran one.
    int m_fakeShadowPasses = 0;
};

}  // namespace vorn
