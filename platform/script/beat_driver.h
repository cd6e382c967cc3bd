// The frame-beat driver: fires the Lua tables UpdateBeat, LateUpdateBeat and FixedUpdateBeat, and lets the
// state free what C++ has released.
#pragma once

#include "scene/behaviour.h"
#include "script/lua_state.h"

namespace vorn {

class BeatDriver final : public Behaviour {
public:
    // The state must have been started.
    void Drive(LuaState& state);

private:
    struct Beat {
        Beat() = default;
        Beat(LuaState& state, std::string_view name);

        Ref<LuaTable> table;
        Ref<LuaFunction> fire;
    };

    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    Ref<LuaState> m_state;
    Beat m_update;
    Beat m_lateUpdate;
    Beat m_fixedUpdate;
};

}  // namespace vorn
