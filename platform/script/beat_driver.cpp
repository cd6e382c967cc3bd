/*
 * Passes the frame's hooks on to the Fire functions of three Lua tables, with the table itself as
 * first argument. The hooks do nothing until Drive has set a state.
 */
#include "script/beat_driver.h"

#include "base/game_time.h"

namespace vorn {

BeatDriver::Beat::Beat(LuaState& state, std::string_view name) : table(state.GetTable(name)) {
    if (!table) throw Error("the Lua table {} is missing", name);
    // Looked up once, so a Fire assigned to the table later is not called.
    fire = table->Get("Fire").As<Ref<LuaFunction>>();
}

void BeatDriver::Drive(LuaState& state) {
    m_update = {state, "UpdateBeat"};
    m_lateUpdate = {state, "LateUpdateBeat"};
    m_fixedUpdate = {state, "FixedUpdateBeat"};
    // Set last: if a first Drive throws over a missing table, the hooks stay idle.
    m_state = state;
}

void BeatDriver::FixedUpdate() {
    if (m_state) m_fixedUpdate.fire->Call(m_fixedUpdate.table, Time::FixedDeltaTime());
}

void BeatDriver::Update() {
    if (m_state) m_update.fire->Call(m_update.table, Time::DeltaTime(), Time::UnscaledDeltaTime());
    // The beat may have closed it.
    if (m_state) m_state->FreeReleased();
}

void BeatDriver::LateUpdate() {
    if (m_state) m_lateUpdate.fire->Call(m_lateUpdate.table);
}

}  // namespace vorn
