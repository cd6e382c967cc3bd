// The program's settings. Their keys and defaults are those of the embedded "settings.ini", so they can be
// read from main() on; an unknown key throws. Override them before any other thread reads one.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace vorn {

class Settings {
public:
    Settings() = delete;

    static const std::string& Text(std::string_view key);
    static int Integer(std::string_view key);

    // The value that the setting's text names.
    template <class T>
    static T Choice(std::string_view key, std::initializer_list<std::pair<std::string_view, T>> choices) {
        std::string names;
        for (const auto& [name, value] : choices) {
            if (name == Text(key)) return value;
            names += names.empty() ? name : ", " + std::string(name);
        }
        RefuseValue(key, names);
    }

    static void Override(std::string_view key, std::string value);

private:
    // The choices, when there are some, are named in the error.
    [[noreturn]] static void RefuseValue(std::string_view key, std::string_view choices = {});
};

}  // namespace vorn
