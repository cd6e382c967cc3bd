// The base of the managers. It keeps the other managers that it has been asked for.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class AppFacade;
class LuaManager;
class SchedulerManager;

class Manager : public Behaviour {
public:
    static AppFacade& facade();
    // Both are empty while no such manager is registered.
    Ref<LuaManager> Lua() const;
    Ref<SchedulerManager> scheduler() const;

    static void Describe(Class<Manager, Behaviour>& type);

private:
    mutable Ref<LuaManager> m_LuaMgr;
    mutable Ref<SchedulerManager> m_Scheduler;
};

}  // namespace vorn
