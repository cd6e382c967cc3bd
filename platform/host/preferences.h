// Small values that outlive the run, in the file "preferences" of the persistent data folder. They are
// written by Save, when the window is left and when the application quits.
#pragma once

#include <string>
#include <string_view>

#include "base/types/type_of.h"

namespace vorn {

class Preferences {
public:
    Preferences() = delete;

    // A key that is missing, or holds another kind of value, gives the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static void Save();

    static void Describe(Class<Preferences>& type);
};

}  // namespace vorn
