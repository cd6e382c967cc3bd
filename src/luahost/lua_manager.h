// The owner of the Lua state and its script loader.
#pragma once

#include "core/manager.h"

namespace vorn {

class LuaManager final : public Manager {
public:
    static Ref<LuaManager> Instance() { return s_Instance; }

private:
    void Awake() override { s_Instance = this; }

    static inline Ref<LuaManager> s_Instance;
};

}  // namespace vorn
