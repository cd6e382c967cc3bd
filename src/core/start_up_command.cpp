/*
 * Registers the managers with the facade and then initialises the game manager. Nothing is
 * registered when the environment check fails.
 */
#include "core/start_up_command.h"

#include "base/types/class.h"
#include "battle/animation_clip_event_manager.h"
#include "core/environment_manager.h"
#include "core/facade.h"
#include "core/game_manager.h"
#include "core/timing/scheduler_manager.h"
#include "core/timing/timer.h"
#include "core/util.h"
#include "luahost/lua_manager.h"
#include "media/audio_manager.h"
#include "net/net_manager.h"
#include "resources/res_manager.h"

namespace vorn {

void StartUpCommand::Execute(const Ref<IMessage>& /*message*/) {
    if (!Util::CheckEnvironment()) return;
    AppFacade& facade = AppFacade::Instance();
    facade.AddManager<ResManager>(ManagerName::Resource);
    facade.AddManager<NetManager>(ManagerName::Net);
    facade.AddManager<LuaManager>(ManagerName::Lua);
    // The scheduler registers its own instance, since its static calls go through
    // SchedulerManager::Instance() and not the facade. A separately created one would leave
    // scripts and static callers with different lists.
    facade.AddManager(ManagerName::Scheduler, SchedulerManager::Instance());
    facade.AddManager<GameManager>(ManagerName::Game);
    facade.AddManager<EnvironmentManager>(ManagerName::Environment);
    facade.AddManager<AnimationClipEventManager>(ManagerName::AnimationEvent);
    facade.AddManager<AudioManager>(ManagerName::Audio);
    facade.AddManager<Timer>("Timer");
    // Comes last, so that the game manager can look up any manager registered above.
    facade.GetManager<GameManager>(ManagerName::Game)->Initlize();
}

const Described<StartUpCommand> kStartUpCommand("StartUpCommand");

}  // namespace vorn
