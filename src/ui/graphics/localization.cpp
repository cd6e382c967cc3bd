#include "ui/graphics/localization.h"

#include "luahost/lua_helper.h"
#include "luahost/lua_manager.h"
#include "script/lua_state.h"

namespace vorn {

void Localization::Register(ILocalText* provider) {
    m_localText = provider;
}

std::string Localization::GetLocalText(std::string_view name) {
    return m_localText ? m_localText->GetLocalText(name) : std::string(name);
}

std::optional<std::string> Localization::GetLocale() {
    // Rich texts ask at every rebuild, before start-up too, so no state is not worth a complaint.
    const Ref<LuaManager> manager = LuaHelper::GetLuaManager();
    const Ref<LuaState> state = manager ? manager->State() : nullptr;
    if (!state) return std::nullopt;
    const Variant language = state->Call("I18N.getLang");
    if (language.IsNil()) return std::nullopt;
    return language.ToString();
}

}  // namespace vorn
