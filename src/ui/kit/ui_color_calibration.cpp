/*
 * Decides once, on waking, whether the device needs the gamma material, and if so walks the whole
 * tree from its own object down and applies it. Without the material it stops before it reads the
 * config. The decision itself takes its inputs as arguments, so it does not depend on the phone,
 * and the walk can also be called by the scripts.
 */
#include "ui/kit/ui_color_calibration.h"

#include "base/types/class.h"
#include "content/asset.h"
#include "content/json.h"
#include "content/json_reader.h"
#include "content/resources.h"
#include "host/device.h"
#include "phone/phone.h"
#include "skeleton/ui_skeleton.h"
#include "uikit/drawing/image.h"
#include "uikit/drawing/raw_image.h"

namespace vorn {
namespace {

constexpr std::string_view kVersionClass = "android.os.Build$VERSION";

// Keys that the record lacks are refused, so that a misspelt one is not taken for its default.
UIColorCalibration::Config ReadConfig() {
    return Naming(UIColorCalibration::kConfig, [] {
        const Ref<TextAsset> file = Resources::Load<TextAsset>(UIColorCalibration::kConfig);
        if (!file) throw Error("the resource is missing");
        return JsonReader(nullptr, JsonReader::UnknownKeys::Refuse)
            .Read<UIColorCalibration::Config>(Json::Parse(file->Text()));
    });
}

}  // namespace

int UIColorCalibration::GetSDKInt() {
    PhoneClass* version = Phone::Instance().Bind(kVersionClass);
    if (!version) throw Error("the phone has no class {}", kVersionClass);
    return version->GetStaticInt("SDK_INT");
}

bool UIColorCalibration::NeedsCorrection(const Config& config, std::string_view deviceName,
                                         const std::function<int()>& sdkLevel) {
    // A plain, case-sensitive substring search: "G7" is found in "G76" but not in "g76". An empty
    // fragment would be found in every name, so it is skipped.
    for (const std::string& fragment : config.gpuNameList) {
        if (!fragment.empty() && deviceName.find(fragment) != std::string_view::npos) return true;
    }
    // The bound is inclusive: with an SDK of 28, level 28 is corrected and 29 is not.
    return sdkLevel() <= config.SDK;
}

void UIColorCalibration::Awake() {
    gammaMat = Resources::Load<Material>("UI-Gamma");
    if (!gammaMat) return;
    const std::string deviceName = Device::GraphicsName();
    const Config config = ReadConfig();
    // Set before the walk, which reads it for each raw image.
    shouldExcludeRT = config.shouldExcludeRT;
    if (NeedsCorrection(config, deviceName, &GetSDKInt)) IterateImageInChildren(GetTransform());
}

void UIColorCalibration::IterateImageInChildren(Transform& obj) {
    const SceneObject& object = obj.GetSceneObject();
    if (const Ref<Image> image = object.GetComponent<Image>()) image->SetMaterial(gammaMat);
    if (const Ref<RawImage> raw = object.GetComponent<RawImage>()) {
        const std::string& name = object.Name();
        // The exclusion is tested before "_vfx", so with it on "glow_vfx_rt" is left alone.
        // Otherwise a "_vfx" image keeps its own material and only gains the keyword.
        const bool excluded = shouldExcludeRT && name.find("_rt") != std::string::npos;
        if (!excluded) {
            if (name.find("_vfx") != std::string::npos) {
                raw->GetMaterial()->EnableKeyword(PropertyId(kKeyword));
            } else {
                raw->SetMaterial(gammaMat);
            }
        }
    }
    if (const Ref<skeleton::UISkeleton> skeleton = object.GetComponent<skeleton::UISkeleton>())
        skeleton->SetMaterial(gammaMat);
    // An excluded raw image does not shield what is below it; its children are still visited.
    for (int index = 0; index < obj.ChildCount(); ++index) IterateImageInChildren(obj.GetChild(index));
}

void UIColorCalibration::Config::Describe(Class<Config>& type) {
    type.Stored("gpuNameList", &Config::gpuNameList)
        .Stored("SDK", &Config::SDK)
        .Stored("shouldExcludeRT", &Config::shouldExcludeRT);
}

void UIColorCalibration::Describe(Class<UIColorCalibration, Behaviour>& type) {
    type.Function("GetSDKInt", &GetSDKInt)
        .Method("IterateImageInChildren", &UIColorCalibration::IterateImageInChildren, Names("obj"))
        .Field("gammaMat", &UIColorCalibration::gammaMat)
        .Field("shouldExcludeRT", &UIColorCalibration::shouldExcludeRT, Stored);
}

const Described<UIColorCalibration::Config> kConfig("UIColorCalibration.Config");
const Described<UIColorCalibration> kUIColorCalibration("UIColorCalibration");

}  // namespace vorn
