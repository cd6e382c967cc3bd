// The player settings file: one small text that the scripts write and the update scene reads. The preference
// of the same name, which holds the sound switches, is another store.
#pragma once

#include <optional>
#include <string>

#include "base/types/type_of.h"

namespace vorn {

// The shape of the file's JSON.
struct VornPlayerSetting {
    // What readers go by when the file cannot be read.
    static VornPlayerSetting Fallback() { return {"EN", "min"}; }

    static void Describe(Class<VornPlayerSetting>& type);

    std::string locale;
    std::string res_state;
};

class VornPlayerSettings {
public:
    static constexpr const char* filename = "PLAYER_SETTINGS";

    // The text, read on first use; nothing while the file cannot be read.
    static std::optional<std::string> Instance();
    static void SetString(std::string val);
    static void Save();

    // Nothing on a platform that keeps no such files.
    static std::optional<std::string> GetDataFilePath(std::string_view strFileName);
    static const char* GetRuntimePlatformString();

    static void Describe(Class<VornPlayerSettings>& type);
};

}  // namespace vorn
