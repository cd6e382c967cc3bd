/*
 * Parses the embedded settings.ini on first use into a table of trimmed text, which all the
 * functions below share. Override replaces a value in that table but cannot add a key, as At
 * throws for one that is not there. Integer parses the text again at each call, so a malformed
 * number throws when it is read, not when it is loaded or overridden.
 */
#include "base/settings.h"

#include "base/embedded_files.h"
#include "base/error.h"
#include "base/immortal.h"
#include "base/text.h"

namespace vorn {
namespace {

class Values {
public:
    Values() {
        for (const std::string& text : Split(EmbeddedFiles::Read("settings.ini"), '\n')) {
            const std::string_view line = Trim(text);
            // A '#' after a value is part of that value.
            if (line.empty() || line.starts_with('#')) continue;
            const std::size_t equals = line.find('=');
            if (equals == std::string_view::npos) {
                throw Error("settings.ini: \"{}\" is not KEY = VALUE", line);
            }
            // "a = b=c" gives "a" the value "b=c", as the first '=' splits.
            m_values.emplace(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
        }
    }

    std::string& At(std::string_view key) {
        const auto found = m_values.find(key);
        if (found == m_values.end()) throw Error("there is no setting \"{}\"", key);
        return found->second;
    }

private:
    TextMap<std::string> m_values;
};

}  // namespace

const std::string& Settings::Text(std::string_view key) {
    return Global<Values>().At(key);
}

int Settings::Integer(std::string_view key) {
    const std::optional<int> number = ParseNumber<int>(Text(key));
    if (!number) RefuseValue(key);
    return *number;
}

void Settings::Override(std::string_view key, std::string value) {
    Global<Values>().At(key) = std::move(value);
}

void Settings::RefuseValue(std::string_view key, std::string_view choices) {
    if (choices.empty()) throw Error("the setting \"{}\" cannot be \"{}\"", key, Text(key));
    throw Error("the setting \"{}\" cannot be \"{}\", only one of {}", key, Text(key), choices);
}

}  // namespace vorn
