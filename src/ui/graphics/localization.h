// The hook through which a text key becomes the text shown, and through which the scripts' present language
// is asked.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/local_text.h"

namespace vorn {

class Localization {
public:
    static constexpr std::string_view LocaleZh = "ZH";
    static constexpr std::string_view LocaleEn = "EN";

    // Replaces the provider before it; none takes it away. It must outlive its registration.
    static void Register(ILocalText* provider);
    // The provider's text for the key, else the key itself.
    static std::string GetLocalText(std::string_view name);
    // What "I18N.getLang" answers; none without a Lua state.
    static std::optional<std::string> GetLocale();

private:
    static inline ILocalText* m_localText = nullptr;
};

}  // namespace vorn
