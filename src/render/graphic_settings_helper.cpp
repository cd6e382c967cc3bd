/*
 * Applies graphics quality choices to the pipeline settings, cameras, volume, main light and
 * heroes of the running game. Awake gathers the pipeline settings of each quality level and the
 * cameras, and the switches work on what it gathered. currentAsset is the state they share: HDR,
 * multisampling and render scale are written into it, and SwitchLevel copies them to the next
 * level's settings before making those current. Fake shadows are apart from this, as child objects
 * of the entities, with a list of those made and another of those being destroyed.
 */
#include "render/graphic_settings_helper.h"

#include "base/log.h"
#include "base/types/class.h"
#include "battle/battle_hero_view_config.h"
#include "host/application.h"
#include "scene/cloning.h"
#include "scene/scene_manager.h"

namespace vorn {
namespace {

// Looked for anywhere in a child's name, so "FakeShadow(Clone)" counts too.
constexpr std::string_view kFakeShadow = "FakeShadow";
constexpr int kLargestSamplesExponent = 3;

}  // namespace

// Its first direct child that is a fake shadow and is not on its way out: one that the switch destroyed goes
// only at the end of the frame.
Ref<SceneObject> GraphicSettingsHelper::FakeShadowOf(const SceneObject& entity) {
    // Drops the references whose objects have gone by now, so the list does not grow with each
    // switch.
    std::erase_if(m_doomed, [](const Ref<SceneObject>& shadow) { return !shadow; });
    for (const Ref<SceneObject>& child : entity.Children().Snapshot()) {
        if (child->Name().find(kFakeShadow) == std::string::npos || child->IsBeingDestroyed()) continue;
        // Passing over the doomed ones lets the switch go off and on again within one frame: the
        // old shadow is still a child then, but the entity counts as having none and gets a new
        // one.
        if (std::ranges::find(m_doomed, child) == m_doomed.end()) return child;
    }
    return nullptr;
}

void GraphicSettingsHelper::Awake() {
    // Set to true only on the last line, so a throw on the way leaves the helper marked as not
    // ready.
    isReady = false;
    // Without a holder the cameras stay uncollected, and SetPostprocess then returns without doing
    // anything.
    if (cameraHolder) {
        cameras = cameraHolder->GetComponentsInChildren<Camera>();
        m_camerasCollected = true;
    }
    Log::Info("@@QualityLevel: {}", QualitySettings::GetQualityLevel());
    renderAssetList.clear();
    const int levels = static_cast<int>(QualitySettings::Names().size());
    for (int level = 0; level < levels; ++level) {
        // The position in the list is the quality level. A level without settings of its own still
        // takes its place, as null, so the later ones keep their numbers; SwitchLevel refuses such
        // an entry.
        renderAssetList.push_back(QualitySettings::GetRenderPipelineAt(level));
    }
    currentAsset = QualitySettings::DefaultRenderPipeline();
    if (!volume) throw Error("GraphicSettingsHelper needs its volume");
    const Ref<Camera> main = Camera::Main();
    // The volume starts out in step with the main camera, and disabled if there is none.
    volume->SetEnabled(main && main->postProcessing);
    isReady = true;
}

PipelineSettings& GraphicSettingsHelper::Current() const {
    if (!currentAsset) throw Error("GraphicSettingsHelper has no pipeline settings to change");
    return *currentAsset;
}

void GraphicSettingsHelper::SetHDR(bool isOn) {
    Log::Info("!!SetHDR");
    Current().hdr = isOn;
}

void GraphicSettingsHelper::SetPostprocess(bool isOn) {
    Log::Info("!!SetPostprocess");
    if (!m_camerasCollected) return;
    // Without its volume it changes nothing, not even the cameras.
    if (!volume) throw Error("GraphicSettingsHelper needs its volume");
    for (const Ref<Camera>& camera : cameras) {
        // The list dates from Awake, so a camera destroyed since then is passed over.
        if (camera) camera->postProcessing = isOn;
    }
    volume->SetEnabled(isOn);
}

void GraphicSettingsHelper::SetFastBloom(bool isOn) {
    Log::Info("!!SetFastBloom");
    // Fast bloom and the depth outline are levels of one setting, so they exclude each other:
    // turning this on leaves level 4 for level 2, and turning it off goes to level 1 whichever
    // level was active.
    SwitchLevel(isOn ? kFastBloomLevel : kPlainLevel, std::nullopt);
}

// The outline's levels draw without multisampling, both ways.
void GraphicSettingsHelper::SetDepthOutline(bool isOn) {
    Log::Info("!!SetDepthOutline");
    SwitchLevel(isOn ? kDepthOutlineLevel : kPlainLevel, 0);
}

void GraphicSettingsHelper::SetQualityLevel(int level) {
    Log::Info("!!SetQualityLevel {}", level);
    SwitchLevel(level, std::nullopt);
}

// All the checks, Current() among them, come before the first change, so a refused level leaves
// both settings as they were. With 5 levels, 0 to 4 pass the range check.
void GraphicSettingsHelper::SwitchLevel(int level, std::optional<int> samples) {
    if (level < 0 || level >= static_cast<int>(renderAssetList.size())) {
        throw Error("there is no quality level {}: there are {}", level, renderAssetList.size());
    }
    const Ref<PipelineSettings> target = renderAssetList[level];
    if (!target) throw Error("the quality level {} has no pipeline settings of its own", level);
    const PipelineSettings& current = Current();
    // The switches write only to the current settings, so their values have to be carried over or
    // they would be lost with the level. With HDR on and a render scale of 0.8, the target gets
    // both before it comes into use.
    target->hdr = current.hdr;
    // An empty value keeps the current count, while 0 is a value like any other and is passed on;
    // the depth outline relies on this difference.
    target->SetMultisampleCount(samples.value_or(current.MultisampleCount()));
    target->SetRenderScale(current.RenderScale());
    QualitySettings::SetQualityLevel(level, true);
    // Comes last because current refers to the object that currentAsset held until here.
    currentAsset = target;
}

void GraphicSettingsHelper::SetMSAA(int value) {
    Log::Info("!!SetMSAA {}", value);
    // The value is an exponent: 2 gives 4 samples. Values outside the range are clamped, so -1
    // gives 1 sample and 5 gives 8.
    Current().SetMultisampleCount(1 << std::clamp(value, 0, kLargestSamplesExponent));
}

void GraphicSettingsHelper::SetFrameRate(int value) {
    Log::Info("!!SetFrameRate");
    // The frame rate belongs to the application and not to the pipeline settings, so SwitchLevel
    // has nothing to carry over for it.
    Application::SetTargetFrameRate(value);
}

void GraphicSettingsHelper::SetRenderScale(float scale) {
    Log::Info("!!SetRenderScale: {:.2f}", scale);
    Current().SetRenderScale(scale);
}

void GraphicSettingsHelper::SetRealShadow(bool isOn) {
    Log::Info("!!SetRealShadow");
    // The light is required and checked before anything changes; the floor is optional and simply
    // follows the switch.
    if (!mainLight) throw Error("GraphicSettingsHelper needs its main light");
    mainLight->shadows = isOn ? LightShadows::Soft : LightShadows::None;
    if (shadowFloor) shadowFloor->SetActive(isOn);
}

void GraphicSettingsHelper::SetFakeShadow(bool isOn) {
    // Entities are looked up anew on each call, so one that appears later gets a shadow from this
    // switch only when it is called again.
    const std::vector<Ref<SceneObject>> entities = SceneManager::FindAllWithTag("Entity");
    if (isOn) {
        AddFakeShadows(entities);
    } else {
        RemoveFakeShadows(entities);
    }
}

// A hero that has a shadow keeps it; one without a view configuration is passed over, with a warning.
void GraphicSettingsHelper::AddFakeShadows(const std::vector<Ref<SceneObject>>& entities) {
    for (const Ref<SceneObject>& entity : entities) {
        // Makes repeated calls harmless: an entity never collects a second shadow from them.
        if (FakeShadowOf(*entity)) continue;
        const Ref<BattleHeroViewConfig> config = entity->GetComponent<BattleHeroViewConfig>();
        if (!config) {
            Log::Warning("@@SetFakeShadow: \"{}\" has no BattleHeroViewConfig, and gets no shadow",
                         entity->Name());
            continue;
        }
        // Checked only once an entity needs a shadow, so a missing prefab goes unnoticed while
        // there is nothing to add.
        if (!fakeShadowPrefab) throw Error("GraphicSettingsHelper has no fakeShadowPrefab");
        const Ref<SceneObject> shadow = Instantiate(*fakeShadowPrefab, &entity->GetTransform());
        Transform& place = shadow->GetTransform();
        // Lowers the shadow by the height at which the hero floats: a floatHeight of 0.5 puts it
        // at -0.5 below the hero's origin.
        place.SetLocalPosition({0, -config->floatHeight, 0});
        // Multiplies the prefab's own scale instead of replacing it, so a scale of 2 and a radius
        // of 1.5 give 3.
        place.SetLocalScale(place.LocalScale() * config->radius);
        fakeShadowList.push_back(shadow);
    }
}

void GraphicSettingsHelper::RemoveFakeShadows(const std::vector<Ref<SceneObject>>& entities) {
    // First the shadows made here, some of which may have gone with their heroes already.
    for (const Ref<SceneObject>& shadow : fakeShadowList) {
        if (!shadow) continue;
        shadow->Destroy();
        m_doomed.push_back(shadow);
    }
    fakeShadowList.clear();
    // Then one that an entity still carries without being in the list, such as a shadow it came
    // with. Those destroyed above are in m_doomed by now, so FakeShadowOf does not return them a
    // second time.
    for (const Ref<SceneObject>& entity : entities) {
        if (const Ref<SceneObject> shadow = FakeShadowOf(*entity)) {
            shadow->Destroy();
            m_doomed.push_back(shadow);
        }
    }
}

// Described with a constructor without arguments, unlike the helper, so that a set can be created
// through its description.
void QualityChoices::Describe(Class<QualityChoices>& type) {
    type.Constructor<>()
        .Field("supportHDR", &QualityChoices::supportHDR, Stored)
        .Field("postProcessing", &QualityChoices::postProcessing, Stored)
        .Field("bloomThreshold", &QualityChoices::bloomThreshold, Stored)
        .Field("bloomIntensity", &QualityChoices::bloomIntensity, Stored)
        .Field("contrastValue", &QualityChoices::contrastValue, Stored)
        .Field("cheapBloom", &QualityChoices::cheapBloom, Stored)
        .Field("fakeShadow", &QualityChoices::fakeShadow, Stored)
        .Field("realtimeShadow", &QualityChoices::realtimeShadow, Stored)
        .Field("msaa", &QualityChoices::msaa, Stored);
}

// isReady is described without Stored, unlike the references below it, since Awake works it out
// afresh. The lists and currentAsset, which Awake also sets, are not described at all.
void GraphicSettingsHelper::Describe(Class<GraphicSettingsHelper, Behaviour>& type) {
    type.Method("SetHDR", &GraphicSettingsHelper::SetHDR, Names("isOn"))
        .Method("SetPostprocess", &GraphicSettingsHelper::SetPostprocess, Names("isOn"))
        .Method("SetFastBloom", &GraphicSettingsHelper::SetFastBloom, Names("isOn"))
        .Method("SetDepthOutline", &GraphicSettingsHelper::SetDepthOutline, Names("isOn"))
        .Method("SetQualityLevel", &GraphicSettingsHelper::SetQualityLevel, Names("level"))
        .Method("SetRealShadow", &GraphicSettingsHelper::SetRealShadow, Names("isOn"))
        .Method("SetFakeShadow", &GraphicSettingsHelper::SetFakeShadow, Names("isOn"))
        .Method("SetMSAA", &GraphicSettingsHelper::SetMSAA, Names("value: an exponent of 2"))
        .Method("SetFrameRate", &GraphicSettingsHelper::SetFrameRate, Names("value"))
        .Method("SetRenderScale", &GraphicSettingsHelper::SetRenderScale, Names("scale"))
        .Field("fakeShadowPrefab", &GraphicSettingsHelper::fakeShadowPrefab, Stored)
        .Field("isReady", &GraphicSettingsHelper::isReady)
        .Field("cameraHolder", &GraphicSettingsHelper::cameraHolder, Stored)
        .Field("mainLight", &GraphicSettingsHelper::mainLight, Stored)
        .Field("volume", &GraphicSettingsHelper::volume, Stored)
        .Field("shadowFloor", &GraphicSettingsHelper::shadowFloor, Stored);
}

const Described<QualityChoices> kQualityChoices("QualityChoices");
const Described<GraphicSettingsHelper> kGraphicSettingsHelper("GraphicSettingsHelper");

}  // namespace vorn
