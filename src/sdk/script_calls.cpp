/*
 * Forwards a bridge's call to the game manager, or drops it with a warning while there is none.
 */
#include "sdk/script_calls.h"

#include "core/game_manager.h"

namespace vorn {

void CallLuaFunction(std::string_view name, std::string_view text) {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) return Log::Warning("===> {} is dropped: the scripts have not started", name);
    game->CallLuaFunction(name, text);
}

}  // namespace vorn
