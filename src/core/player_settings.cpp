/*
 * Keeps the settings text in a process-wide cache in front of one file. Reading fills the cache on
 * demand, SetString replaces it and writes it out, and both take the path from the running
 * platform. A failed read leaves the cache empty, while a failed path or write reaches the caller
 * as an exception.
 */
#include "core/player_settings.h"

#include "base/files.h"
#include "base/immortal.h"
#include "base/log.h"
#include "base/types/class.h"
#include "core/app_const.h"
#include "host/application.h"

namespace vorn {
namespace {

struct Cache {
    std::optional<std::string> text;
};

std::string SettingsPath() {
    const auto path = VornPlayerSettings::GetDataFilePath(VornPlayerSettings::filename);
    // Instance() catches this and reports no settings, but Save() lets it through.
    if (!path) throw Error("this platform has no place for {}", VornPlayerSettings::filename);
    return *path;
}

}  // namespace

std::optional<std::string> VornPlayerSettings::Instance() {
    std::optional<std::string>& text = Global<Cache>().text;
    try {
        // Once filled, the cache is not compared with the file again, so a change made on disk by
        // other means goes unseen. After a failure the next call tries the file again.
        if (!text) text = ReadFile(SettingsPath());
    } catch (const std::exception&) {
        Log::Info("No settings on disk");
    }
    return text;
}

void VornPlayerSettings::SetString(std::string val) {
    // The cache changes first, because Save() writes what Instance() returns. If the write throws,
    // readers in this run still get the new text.
    Global<Cache>().text = std::move(val);
    Save();
}

void VornPlayerSettings::Save() {
    // Found before anything is read or written, so an unsupported platform fails with the disk
    // untouched.
    const std::string path = SettingsPath();
    // Read first, so that saving before anything was cached does not empty the file.
    const std::string text = Instance().value_or("");
    CreateFoldersFor(path);
    ReplaceFile(path, text);
}

std::optional<std::string> VornPlayerSettings::GetDataFilePath(std::string_view strFileName) {
    using enum RuntimePlatform;
    switch (Application::Platform()) {
        case Android:
        case IPhone:
        case MacPlayer:
            return fmt::format("{}/{}/{}", Application::DataFolder(), GetRuntimePlatformString(),
                               strFileName);
        // With a data path of /work/game/Assets, the editor's file is in /work/game, inside the
        // folder named by AppConst::android.
        case WindowsEditor:
        case WindowsPlayer:
        case MacEditor:
            // The data path may be the package file itself, which a path cannot step out of with "..".
            return fmt::format("{}/{}/{}",
                               std::filesystem::path(Application::DataPath()).parent_path().string(),
                               GetRuntimePlatformString(), strFileName);
        default: return std::nullopt;
    }
}

const char* VornPlayerSettings::GetRuntimePlatformString() {
    using enum RuntimePlatform;
    switch (Application::Platform()) {
        case IPhone: return AppConst::ios;
        case MacPlayer: return AppConst::osx;
        case WindowsPlayer: return AppConst::win;
        // GetDataFilePath has no case for this platform, so the name does not lead to a settings
        // file.
        case LinuxPlayer: return "linuxplayer";
        // Both editors end here too and share Android's folder name.
        default: return AppConst::android;
    }
}

void VornPlayerSetting::Describe(Class<VornPlayerSetting>& type) {
    type.Stored("locale", &VornPlayerSetting::locale).Stored("res_state", &VornPlayerSetting::res_state);
}

void VornPlayerSettings::Describe(Class<VornPlayerSettings>& type) {
    type.Function("SetString", &SetString, Names("val")).Variable("Instance", &Instance).Constructor<>();
}

const Described<VornPlayerSetting> kVornPlayerSetting("VornPlayerSetting");
const Described<VornPlayerSettings> kVornPlayerSettings("VornPlayerSettings");

}  // namespace vorn
