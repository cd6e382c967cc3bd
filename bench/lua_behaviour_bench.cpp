/*
 * Compares a game frame that updates 10,000 script behaviours with a bare loop making the same Lua
 * calls on the same tables, and checks that such a frame does not allocate.
 */
#include "bench.h"
#include "luahost/lua_behaviour.h"
#include "support/game_world.h"

namespace vorn {
namespace {

const Suite kFrame("luahost/behaviours", [] {
    const GameWorld game;
    game.Launch({{"Lua/main.lua", "function main() end"}, {"Lua/counter.lua", R"(
        local Counter = {count = 0, OnEnable = type, OnDisable = type, OnDestroy = type}
        function Counter:Update() self.count = self.count + 1 end
        return Counter)"}});

    lua_State* L = LuaState::Shared()->Handle();
    std::vector<int> tables;
    for (int index = 0; index < 10'000; ++index) {
        const Ref<SceneObject> object = SceneObject::Create("");
        // Inactive until the file name is set, so that the behaviour does not wake without its
        // script.
        object->SetActive(false);
        const Ref<LuaBehaviour> behaviour = object->AddComponent<LuaBehaviour>();
        behaviour->luaFileName = "counter";
        object->SetActive(true);
        behaviour->PushSelfTable();
        // Takes the pushed table off the stack and keeps it reachable under an integer key.
        tables.push_back(luaL_ref(L, LUA_REGISTRYINDEX));
    }

    const auto byHand = [&] {
        for (const int table : tables) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, table);
            lua_getfield(L, -1, "Update");
            // Moves the function below the table, which then becomes the self argument.
            lua_insert(L, -2);
            lua_pcall(L, 1, 0, 0);
        }
    };
    const auto frame = [&] { game.Step(); };
    Report("a frame of 10,000, to a loop of lua_getfield and lua_pcall", RatioOfPairs(frame, byHand), 2);
    Report("allocations in such a frame", AllocationsOf(frame), 0);
});

}  // namespace
}  // namespace vorn
