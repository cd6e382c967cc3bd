/*
 * Builds the paths of content files and tests whether they exist, looking in the content folder
 * before the shipped copy. Paths are optional strings, and a platform that is neither a phone, the
 * editor nor the Windows player gets none; Join and Exists carry that through, so callers test
 * only the final result. The rest are helpers that match types to what packages store, and compare
 * or rewrite names.
 */
#include "resources/res_utils.h"

#include "base/files.h"
#include "base/immortal.h"
#include "base/log.h"
#include "base/text.h"
#include "base/types/value.h"
#include "content/paths.h"
#include "core/app_const.h"
#include "host/application.h"
#include "resources/application_package.h"
#include "scene/behaviour.h"
#include "update/patcher_zip.h"

namespace vorn {
namespace {

bool IsAndroid() {
    return Application::Platform() == RuntimePlatform::Android;
}

bool IsPhone() {
    return IsAndroid() || Application::Platform() == RuntimePlatform::IPhone;
}

bool IsSupportedDesktop() {
    return Application::IsEditor() || Application::Platform() == RuntimePlatform::WindowsPlayer;
}

// The Windows player and the Windows editor share the folder name "android" with the phone, so
// they look for the same content.
std::string PlatformString() {
    switch (const RuntimePlatform platform = Application::Platform()) {
        case RuntimePlatform::Android:
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::WindowsPlayer: return "android";
        case RuntimePlatform::IPhone: return "ios";
        default: return ToLower(Box(platform).ToString());
    }
}

ResUtils::Path Join(const ResUtils::Path& folder, std::string_view file) {
    return folder ? ResUtils::Path(fmt::format("{}/{}", *folder, file)) : std::nullopt;
}

// The shipped files may lie inside the package file.
bool Exists(const ResUtils::Path& path) {
    return path && PathExists(*path);
}

}  // namespace

const std::string& ResUtils::GetRuntimePlatformString() {
    // Worked out once, on the first call, and kept for the rest of the run.
    static Immortal<std::string> s_Platform(PlatformString());
    return *s_Platform;
}

ResUtils::Path ResUtils::GetDataPath() {
    if (!IsPhone() && !IsSupportedDesktop()) return std::nullopt;
    // The data path may be the package file itself, which a path cannot step out of with "..".
    const std::string root = IsPhone()
                                 ? Application::DataFolder()
                                 : std::filesystem::path(Application::DataPath()).parent_path().string();
    // The version is part of the path, so each binary version has its own folder: root "/data/app"
    // and version "1.2" on Android give "/data/app/android/1.2".
    return fmt::format("{}/{}/{}", root, GetRuntimePlatformString(), AppConst::BinaryVersion);
}

ResUtils::Path ResUtils::GetDataFilePath(std::string_view file) {
    return Join(GetDataPath(), file);
}

ResUtils::Path ResUtils::GetStreamingPath() {
    if (!IsPhone() && !IsSupportedDesktop()) return std::nullopt;
    return Join(Application::ShippedFolder(), GetRuntimePlatformString());
}

ResUtils::Path ResUtils::GetStreamingFilePath(std::string_view file) {
    return Join(GetStreamingPath(), file);
}

ResUtils::Path ResUtils::GetRealPath(std::string_view file) {
    return IsFileExistInPersistentPath(file) ? GetDataFilePath(file) : GetStreamingFilePath(file);
}

bool ResUtils::IsFileExistInPersistentPath(std::string_view file) {
    return Exists(GetDataFilePath(file));
}

bool ResUtils::IsFileExistInStreamingAssets(std::string_view file) {
    // An empty name would otherwise test the platform folder itself and could report it as a file.
    if (file.empty()) return false;
    const std::string name = fmt::format("{}/{}", GetRuntimePlatformString(), file);
    if (!IsAndroid()) return Exists(Join(Application::ShippedFolder(), name));

    std::string error;
    // On Android the shipped files are entries of the application package, below "assets/":
    // "bundle/x" is looked up as "assets/android/bundle/x". The error text is dropped, as callers
    // get only yes or no.
    return ZipFSIsFileExistInZipFile(ApplicationPackage::Open(&error), "assets/" + name, &error);
}

bool ResUtils::FileExist(std::string_view file) {
    return IsFileExistInPersistentPath(file) || IsFileExistInStreamingAssets(file);
}

void ResUtils::OpenStreamingForAndroid(std::string* error) {
    ApplicationPackage::Open(error);
}

bool ResUtils::ZipFSIsFileExistInZipFile(const ZipArchive* zip, std::string_view entry, std::string* error) {
    return PatcherZip::ZipFSIsFileExistInZipFile(zip, entry, error);
}

const Type& ResUtils::MapToBundleType(const Type& type) {
    // A component is reached through its scene object, so that is what gets requested;
    // MapBundleObject then picks the component out of it. A type outside the engine's objects
    // widens to EngineObject.
    if (type.IsA(TypeOf<Component>())) return TypeOf<SceneObject>();
    return type.IsA(TypeOf<EngineObject>()) ? type : TypeOf<EngineObject>();
}

Ref<EngineObject> ResUtils::MapBundleObject(const Ref<EngineObject>& object, const Type& type) {
    if (!object || object->GetType().IsA(type)) return object;
    const Ref<SceneObject> sceneObject = object.As<SceneObject>();
    // An object of another type that is not a scene object comes back unchanged, so the result
    // need not be of the requested type.
    return sceneObject ? Ref<EngineObject>(sceneObject->GetComponent(type)) : object;
}

std::optional<std::string> ResUtils::MD5ByteToString(std::optional<std::string_view> bytes) {
    return bytes ? std::optional(ToHex(*bytes)) : std::nullopt;
}

std::string ResUtils::FixSuffix(std::string_view name) {
    // Without a dot, rfind gives npos and the whole name is kept: "ui/main.prefab" and "ui/main"
    // both become "ui/main.ab".
    return fmt::format("{}.{}", name.substr(0, name.rfind('.')), File_AB_Suffix);
}

bool ResUtils::StartsWithIC(std::string_view text, std::string_view value) {
    // substr stops at the end of the text, so a text shorter than the value compares unequal. An
    // empty value counts as no match, unlike the standard starts_with.
    return !value.empty() && EqualsIgnoringCase(text.substr(0, value.size()), value);
}

bool ResUtils::EndsWithIC(std::string_view text, std::string_view value) {
    // The size test must come first: the subtraction is unsigned and would wrap for a text shorter
    // than the value. An empty value gives false here as well.
    return value.size() <= text.size() && StartsWithIC(text.substr(text.size() - value.size()), value);
}

}  // namespace vorn
