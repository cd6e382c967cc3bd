#include "sdk/script_calls.h"

#include "core/facade.h"
#include "core/game_manager.h"

namespace vorn {

void CallLuaFunction(std::string_view name, std::string_view text) {
    const Ref<GameManager> game = AppFacade::Instance().GetManager<GameManager>(ManagerName::Game);
    if (!game) return Log::Warning("===> {} is dropped: the scripts have not started", name);
    game->CallLuaFunction(name, text);
}

}  // namespace vorn
