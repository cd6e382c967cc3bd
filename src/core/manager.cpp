/*
 * Looks the Lua and scheduler managers up through the facade and caches what it finds. An empty
 * result is not kept, so a manager registered later is still found, while one already found stays
 * cached.
 */
#include "core/manager.h"

#include "base/types/class.h"
#include "core/facade.h"
#include "core/timing/scheduler_manager.h"
#include "luahost/lua_manager.h"

namespace vorn {

AppFacade& Manager::facade() {
    return AppFacade::Instance();
}

Ref<LuaManager> Manager::Lua() const {
    if (!m_LuaMgr) m_LuaMgr = facade().GetManager<LuaManager>(ManagerName::Lua);
    return m_LuaMgr;
}

Ref<SchedulerManager> Manager::scheduler() const {
    if (!m_Scheduler) m_Scheduler = facade().GetManager<SchedulerManager>(ManagerName::Scheduler);
    return m_Scheduler;
}

void Manager::Describe(Class<Manager, Behaviour>& /*type*/) {}

const Described<Manager> kManager("Manager");

}  // namespace vorn
