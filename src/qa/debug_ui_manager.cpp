/*
 * Start first copies the saved choices into the controls and only then attaches the handlers, so
 * filling in the panel does not count as a tester's choice. ApplySavedChoices then brings the
 * quality level, pipeline settings, light and cameras into line with the preferences. From then on
 * a control's change runs its handler, which alters the live setting, writes its preference and
 * restarts the accumulated frame rate. Pipeline changes go through currentAsset, which SwitchLevel
 * replaces when the level changes. Some handlers turn other toggles, so one handler can run inside
 * another, and the order of their steps matters.
 */
#include "qa/debug_ui_manager.h"

#include <bit>

#include "base/game_time.h"
#include "base/log.h"
#include "base/types/class.h"
#include "battle/battle_hero_view_config.h"
#include "host/application.h"
#include "host/preferences.h"
#include "scene/cloning.h"
#include "scene/scene_manager.h"
#include "uikit/controls/dropdown.h"
#include "uikit/controls/toggle.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

// Part of a scene object's name, unlike the strings below, which are preference keys.
constexpr std::string_view kFakeShadow = "FakeShadow";
// Choices are looked up by these exact strings, so a renamed key no longer finds what was saved
// under the old one.
constexpr std::string_view kHDR = "HDR", kRealShadow = "RealShadow", kCheapBloom = "CheapBloom",
                           kPostprocess = "Postprocess", kMSAA = "MSAA", kFrameRate = "FrameRate";

// Both lists end on a second entry of their largest value.
const std::vector<std::string> kSampleEntries = {"Disabled", "_2x", "_4x", "_8x", "_8x"};
// Entry n stands for 15 * (n + 1) frames per second. FillLists and OnFrameRateChanged calculate
// with that step instead of reading the text, so the entries cannot change without them.
const std::vector<std::string> kFrameRateEntries = {"15", "30", "45", "60", "60"};

// A rate smoothed with a factor of 0.1.
constexpr float kSmoothing = 0.1f;

// The list's entry for a count of samples: the power of 2 below it, "Disabled" for none, at most 8.
int SampleEntry(int samples) {
    // The bit width less one is the exponent: 4 samples have width 3 and give entry 2, "_4x"; 6
    // also give 2; 1 gives 0; 16 would give 4 and is held at 3.
    return samples <= 0 ? 0
                        : std::min(static_cast<int>(std::bit_width(static_cast<unsigned>(samples))) - 1, 3);
}

bool SavedOn(std::string_view key) {
    // Only a stored 1 counts as on; any other number reads as off.
    return Preferences::GetInt(key) == 1;
}

void Fill(Dropdown* list, const std::vector<std::string>& entries) {
    if (!list) return;
    list->ClearOptions();
    list->AddOptions(entries);
}

int Entries(const Dropdown* list, const std::vector<std::string>& fallback) {
    // The handlers pass the fixed lists as the fallback, so they work out the same limits when no
    // dropdown is wired.
    return list ? list->Options().Count() : static_cast<int>(fallback.size());
}

// The handler runs while the panel lives; one that outlives it does nothing.
template <class Value>
auto Calling(DebugUIManager& panel, void (DebugUIManager::*handler)(Value)) {
    return [self = Ref<DebugUIManager>(panel), handler](Value value) {
        if (self) (self.Get()->*handler)(value);
    };
}

void SetToggle(const Ref<Toggle>& toggle, bool on) {
    if (toggle) toggle->SetIsOn(on);
}

}  // namespace

// Collects what the handlers later work on. The index in renderAssetList is the quality level, so
// a level without settings keeps its empty place. Without a "CameraShaker" object the camera list
// stays empty, and switching post-processing then reaches only the volume.
void DebugUIManager::Awake() {
    cameraHolder = SceneManager::Find("CameraShaker");
    cameras = cameraHolder ? cameraHolder->GetComponentsInChildren<Camera>() : std::vector<Ref<Camera>>{};
    Log::Info("@@QualityLevel: {}", QualitySettings::GetQualityLevel());
    renderAssetList.clear();
    const int levels = static_cast<int>(QualitySettings::Names().size());
    for (int level = 0; level < levels; ++level) {
        renderAssetList.push_back(QualitySettings::GetRenderPipelineAt(level));
    }
}

void DebugUIManager::Start() {
    // The settings and the light have to be found before SeedPreferences reads them; Current()
    // throws while currentAsset is empty.
    currentAsset = QualitySettings::DefaultRenderPipeline();
    const Ref<SceneObject> light = SceneManager::Find("DirectionalLight1");
    mainLight = light ? light->GetComponent<Light>() : nullptr;
    shadowFloor = SceneManager::Find("ShadowFloor");

    // The HDR key stands for the whole set: when it is missing, all six preferences are written
    // from the live state.
    if (!Preferences::HasKey(kHDR)) SeedPreferences();
    SetToggle(hdrToggle, SavedOn(kHDR));
    SetToggle(shadowToggle, SavedOn(kRealShadow));
    SetToggle(cheapBloomToggle, SavedOn(kCheapBloom));
    SetToggle(postprocessToggle, SavedOn(kPostprocess));
    FillLists();
    AttachHandlers();

    // ApplySavedChoices moves the floor only when the saved shadow choice differs from the
    // light's. This covers the case where both are already off.
    if (shadowToggle && !shadowToggle->IsOn() && shadowFloor) shadowFloor->SetActive(false);
    const Ref<SceneObject> volumeObject = SceneManager::Find("PostprocessVolume");
    volume = volumeObject ? volumeObject->GetComponent<Volume>() : nullptr;
    const Ref<Camera> main = Camera::Main();
    // The volume first follows the main camera, because ApplySavedChoices leaves it alone when the
    // saved choice already matches that camera.
    if (volume) volume->SetEnabled(main && main->postProcessing);
    ApplySavedChoices();
    if (settingsPanel) settingsPanel->SetActive(false);
}

// Takes the scene's and the application's present state as the first saved choices, so that the
// first start changes as little as possible. A missing light or main camera is saved as off.
void DebugUIManager::SeedPreferences() {
    const PipelineSettings& current = Current();
    const Ref<Camera> main = Camera::Main();
    Preferences::SetInt(kHDR, current.hdr ? 1 : 0);
    Preferences::SetInt(kRealShadow, mainLight && mainLight->shadows != LightShadows::None ? 1 : 0);
    Preferences::SetInt(kCheapBloom, QualitySettings::GetQualityLevel() == kCheapBloomLevel ? 1 : 0);
    Preferences::SetInt(kPostprocess, main && main->postProcessing ? 1 : 0);
    Preferences::SetInt(kMSAA, current.MultisampleCount());
    // Only two rates are seeded: a target of 44 becomes 30, and one of 45 becomes 60.
    Preferences::SetInt(kFrameRate, Application::TargetFrameRate() < 45 ? 30 : 60);
    Preferences::Save();
}

void DebugUIManager::FillLists() {
    Fill(msaaDropdown.Get(), kSampleEntries);
    const int samples = Preferences::GetInt(kMSAA);
    // A saved 8 has bit width 4 and selects entry 3. A saved 16 gives 4, the second "_8x", and the
    // clamp below stops anything larger at the list's end.
    const int sampleEntry =
        samples <= 0 ? 0 : static_cast<int>(std::bit_width(static_cast<unsigned>(samples))) - 1;
    if (msaaDropdown) msaaDropdown->SetValue(std::clamp(sampleEntry, 0, Entries(msaaDropdown.Get(), {}) - 1));

    Fill(frameRateDropdown.Get(), kFrameRateEntries);
    // The saved rate takes effect here; ApplySavedChoices does not deal with it. The entry is then
    // worked out from the rate that the application reports.
    Application::SetTargetFrameRate(Preferences::GetInt(kFrameRate));
    // A target of 30 gives 30 / 15 - 1 = 1, the entry "30". A target below 15 gives -1 or less,
    // which the clamp raises to 0.
    const int rateEntry = Application::TargetFrameRate() / 15 - 1;
    if (frameRateDropdown) {
        frameRateDropdown->SetValue(std::clamp(rateEntry, 0, Entries(frameRateDropdown.Get(), {}) - 1));
    }
}

// Must run once and after the controls have their saved values. Earlier, setting a control could
// run its handler and write preferences; a second call would add each handler again.
void DebugUIManager::AttachHandlers() {
    if (hdrToggle) hdrToggle->onValueChanged->AddListener(Calling(*this, &DebugUIManager::OnToggleHDR));
    if (shadowToggle)
        shadowToggle->onValueChanged->AddListener(Calling(*this, &DebugUIManager::OnToggleShadow));
    if (cheapBloomToggle) {
        cheapBloomToggle->onValueChanged->AddListener(Calling(*this, &DebugUIManager::OnToggleCheapBloom));
    }
    if (msaaDropdown)
        msaaDropdown->onValueChanged->AddListener(Calling(*this, &DebugUIManager::OnMSAAChanged));
    if (frameRateDropdown) {
        frameRateDropdown->onValueChanged->AddListener(Calling(*this, &DebugUIManager::OnFrameRateChanged));
    }
    if (postprocessToggle) {
        postprocessToggle->onValueChanged->AddListener(Calling(*this, &DebugUIManager::OnTogglePostprocess));
    }
}

// The level first, since it changes which settings the HDR flag and the samples go to. Each is set
// directly: a handler would carry its side effects (HDR on with bloom or post-processing) over a saved
// choice that says otherwise.
void DebugUIManager::ApplySavedChoices() {
    const bool bloom = SavedOn(kCheapBloom);
    // With bloom saved as off, only the bloom level is left for the plain one; a device on level 0
    // stays there.
    if (bloom != (QualitySettings::GetQualityLevel() == kCheapBloomLevel)) {
        SwitchLevel(bloom ? kCheapBloomLevel : kPlainLevel);
    }
    // Fetched after the possible switch, since SwitchLevel replaces the settings that Current()
    // returns.
    PipelineSettings& current = Current();
    if (SavedOn(kHDR) != current.hdr) current.hdr = SavedOn(kHDR);
    // A saved 4 becomes entry 2 and then 1 << 2 = 4; a saved 0 becomes 1. The live count is raised
    // to at least 1 for the comparison, so 0 and 1 both mean no multisampling and cause no write.
    const int samples = 1 << SampleEntry(Preferences::GetInt(kMSAA));
    if (samples != std::max(current.MultisampleCount(), 1)) current.SetMultisampleCount(samples);
    const bool shadows = SavedOn(kRealShadow);
    if (mainLight && shadows != (mainLight->shadows != LightShadows::None)) {
        mainLight->shadows = shadows ? LightShadows::Soft : LightShadows::None;
        if (shadowFloor) shadowFloor->SetActive(shadows);
        // Start has already set the toggle to the saved value, so laying fake shadows here does
        // not turn it again.
        OnToggleFakeShadow(!shadows);
    }
    const Ref<Camera> main = Camera::Main();
    if (SavedOn(kPostprocess) != (main && main->postProcessing)) ApplyPostprocess(SavedOn(kPostprocess));
}

// Returns the settings object itself, not a copy: what a handler writes to it changes the pipeline
// settings in use.
PipelineSettings& DebugUIManager::Current() const {
    if (!currentAsset) throw Error("DebugUIManager has no pipeline settings to change");
    return *currentAsset;
}

Light& DebugUIManager::MainLight() const {
    if (!mainLight) throw Error("DebugUIManager has no light \"DirectionalLight1\"");
    return *mainLight;
}

// Handlers write their preference before calling this, so that the save includes it.
void DebugUIManager::ResetAndSave() {
    ClearFPS();
    Preferences::Save();
}

// Restarts only the accumulated rate, so that it measures the time since the last change. The
// queue behind the moving average is kept, and that average still mixes in older frames for up to
// 60 updates. Update raises the count before dividing by it.
void DebugUIManager::ClearFPS() {
    sumAccFPS = 0;
    fpsCount = 0;
}

void DebugUIManager::OnToggleHDR(bool isOn) {
    Log::Info("!!OnToggleHDR");
    Current().hdr = isOn;
    Preferences::SetInt(kHDR, isOn ? 1 : 0);
    ResetAndSave();
}

void DebugUIManager::OnToggleShadow(bool isOn) {
    OnToggleFakeShadow(!isOn);
    MainLight().shadows = isOn ? LightShadows::Soft : LightShadows::None;
    if (shadowFloor) shadowFloor->SetActive(isOn);
    Preferences::SetInt(kRealShadow, isOn ? 1 : 0);
    ResetAndSave();
}

void DebugUIManager::SwitchLevel(int level) {
    // Checked before anything is changed, so a level without settings leaves the present level and
    // settings as they were.
    if (level >= static_cast<int>(renderAssetList.size()) || !renderAssetList[level]) {
        throw Error("the quality level {} has no pipeline settings of its own", level);
    }
    const Ref<PipelineSettings> target = renderAssetList[level];
    const PipelineSettings& current = Current();
    // The values are copied while currentAsset still points to the old settings, and before the
    // level changes, so the new level starts with the tester's HDR and sample choices.
    target->hdr = current.hdr;
    target->SetMultisampleCount(current.MultisampleCount());
    QualitySettings::SetQualityLevel(level, true);
    currentAsset = target;
}

void DebugUIManager::OnToggleCheapBloom(bool isOn) {
    Log::Info("!!OnToggleCheapBloom");
    // Switching comes first: if it throws, the preference keeps its old value.
    SwitchLevel(isOn ? kCheapBloomLevel : kPlainLevel);
    Preferences::SetInt(kCheapBloom, isOn ? 1 : 0);
    ResetAndSave();
    // Comes after the switch, because the HDR handler writes to Current(), which must already be
    // the bloom level's settings. Turning bloom off leaves HDR as it is.
    if (isOn) SetToggle(hdrToggle, true);
}

// Shared by the handler and the start. It touches neither preferences nor the HDR toggle, which is
// why ApplySavedChoices can use it.
void DebugUIManager::ApplyPostprocess(bool isOn) {
    for (const Ref<Camera>& camera : cameras) {
        if (camera) camera->postProcessing = isOn;
    }
    if (volume) volume->SetEnabled(isOn);
}

void DebugUIManager::OnTogglePostprocess(bool isOn) {
    Log::Info("!!OnTogglePostprocess");
    ApplyPostprocess(postprocessToggle ? postprocessToggle->IsOn() : isOn);
    if (volume) volume->SetEnabled(isOn);
    ClearFPS();
    // If this turns the toggle, OnToggleHDR runs inside this call and saves before the
    // post-processing key is written, so the save at the end is still needed.
    if (isOn) SetToggle(hdrToggle, true);
    Preferences::SetInt(kPostprocess, isOn ? 1 : 0);
    Preferences::Save();
}

void DebugUIManager::OnMSAAChanged(int index) {
    // Five entries less two make 3 the highest index, so both "_8x" entries, 3 and 4, end as 1 <<
    // 3 = 8 samples. Index 0 gives 1 sample, which is "Disabled".
    const int entry = std::clamp(std::min(index, Entries(msaaDropdown.Get(), kSampleEntries) - 2), 0, 3);
    Current().SetMultisampleCount(1 << entry);
    Preferences::SetInt(kMSAA, 1 << entry);
    ResetAndSave();
}

void DebugUIManager::OnFrameRateChanged(int index) {
    const int entry =
        std::clamp(std::min(index, Entries(frameRateDropdown.Get(), kFrameRateEntries) - 2), 0, 3);
    // Entry 1 gives 1 * 15 + 15 = 30; both last entries give 60.
    Application::SetTargetFrameRate(entry * 15 + 15);
    // Stores the rate that the application reports after the change.
    Preferences::SetInt(kFrameRate, Application::TargetFrameRate());
    ResetAndSave();
}

// Each pass first removes the shadows that this panel laid. Turning on then lays one under each
// entity that has a config; turning off also removes shadows from elsewhere.
void DebugUIManager::OnToggleFakeShadow(bool isOn) {
    ++m_fakeShadowPasses;
    const std::vector<Ref<SceneObject>> entities = SceneManager::FindAllWithTag("Entity");
    // Destroyed objects go only at the end of the frame: those destroyed here are passed over below.
    std::vector<Ref<SceneObject>> destroyed;
    for (const Ref<SceneObject>& shadow : fakeShadowList) {
        if (!shadow) continue;
        shadow->Destroy();
        destroyed.push_back(shadow);
    }
    fakeShadowList.clear();
    if (isOn) {
        // Turning real shadows off comes back here and lays the shadows; laying them again would double them.
        const int passes = m_fakeShadowPasses;
        // Called directly while real shadows are on, this turns the toggle, OnToggleShadow(false)
        // calls back here, and that inner pass raises the count from 1 to 2 and lays the shadows.
        // The outer pass sees 2 instead of its own 1 and stops.
        SetToggle(shadowToggle, false);
        if (m_fakeShadowPasses != passes) return;
        for (const Ref<SceneObject>& entity : entities) {
            const Ref<BattleHeroViewConfig> config = entity->GetComponent<BattleHeroViewConfig>();
            if (!config) {
                Log::Warning("the entity \"{}\" has no BattleHeroViewConfig, and gets no fake shadow",
                             entity->Name());
                continue;
            }
            if (!fakeShadowPrefab) throw Error("DebugUIManager has no fakeShadowPrefab");
            const Ref<SceneObject> shadow = Instantiate(*fakeShadowPrefab, &entity->GetTransform());
            Transform& place = shadow->GetTransform();
            place.SetLocalPosition({0, 0, 0});
            // The radius multiplies the prefab's own scale: a scale of 2 and a radius of 1.5 give
            // 3.
            place.SetLocalScale(place.LocalScale() * config->radius);
            fakeShadowList.push_back(shadow);
        }
        return;
    }
    // Shadows that something else made go too.
    for (const Ref<SceneObject>& entity : entities) {
        // Works on a snapshot, so destroying a child cannot disturb the loop. At most one further
        // shadow per entity is destroyed in a pass.
        for (const Ref<SceneObject>& child : entity->Children().Snapshot()) {
            if (child->IsBeingDestroyed() || child->Name().find(kFakeShadow) == std::string::npos) continue;
            // Without this check, a shadow already destroyed above could use up the entity's one
            // removal, and the foreign one would stay.
            if (std::ranges::find(destroyed, child) != destroyed.end()) continue;
            child->Destroy();
            break;
        }
    }
}

void DebugUIManager::Update() {
    // Moves a tenth of the way to the newest frame time: from 0.020 s, a frame of 0.030 s gives
    // 0.021 s, shown as 47.6.
    deltaTime += (Time::DeltaTime() - deltaTime) * kSmoothing;
    const float rate = 1 / deltaTime;
    if (fpsText) fpsText->SetText(fmt::format("FPS: {:.1f}", rate));
    fpsQueue.push_back(rate);
    sumFPS += rate;
    sumAccFPS += rate;
    ++fpsCount;
    // The running sum drops the oldest rate as it leaves the queue, so the last 60 need no adding
    // up each frame. Until the queue is full, the average covers what is there.
    if (fpsQueue.size() > kAveragedRates) {
        sumFPS -= fpsQueue.front();
        fpsQueue.pop_front();
    }
    if (avgFPSText) avgFPSText->SetText(fmt::format("Avg FPS: {:.1f}", sumFPS / fpsQueue.size()));
    if (accFPSText) accFPSText->SetText(fmt::format("Acc FPS: {:.1f}", sumAccFPS / fpsCount));
}

void DebugUIManager::Describe(Class<DebugUIManager, Behaviour>& type) {
    // Registers the handlers and the scene-wired fields by name. What Awake and Start look up is
    // left out, as it is found anew at each start.
    type.Method("OnToggleHDR", &DebugUIManager::OnToggleHDR, Names("isOn"))
        .Method("OnToggleShadow", &DebugUIManager::OnToggleShadow, Names("isOn"))
        .Method("OnToggleCheapBloom", &DebugUIManager::OnToggleCheapBloom, Names("isOn"))
        .Method("OnTogglePostprocess", &DebugUIManager::OnTogglePostprocess, Names("isOn"))
        .Method("OnMSAAChanged", &DebugUIManager::OnMSAAChanged, Names("index"))
        .Method("OnFrameRateChanged", &DebugUIManager::OnFrameRateChanged, Names("index"))
        .Method("OnToggleFakeShadow", &DebugUIManager::OnToggleFakeShadow, Names("isOn"))
        .Method("ClearFPS", &DebugUIManager::ClearFPS)
        .Field("settingsPanel", &DebugUIManager::settingsPanel, Stored)
        .Field("fpsText", &DebugUIManager::fpsText, Stored)
        .Field("avgFPSText", &DebugUIManager::avgFPSText, Stored)
        .Field("accFPSText", &DebugUIManager::accFPSText, Stored)
        .Field("postprocessToggle", &DebugUIManager::postprocessToggle, Stored)
        .Field("hdrToggle", &DebugUIManager::hdrToggle, Stored)
        .Field("shadowToggle", &DebugUIManager::shadowToggle, Stored)
        .Field("cheapBloomToggle", &DebugUIManager::cheapBloomToggle, Stored)
        .Field("msaaDropdown", &DebugUIManager::msaaDropdown, Stored)
        .Field("frameRateDropdown", &DebugUIManager::frameRateDropdown, Stored)
        .Field("fakeShadowPrefab", &DebugUIManager::fakeShadowPrefab, Stored);
}

const Described<DebugUIManager> kDebugUIManager("DebugUIManager");

}  // namespace vorn
