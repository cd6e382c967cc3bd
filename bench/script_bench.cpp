/*
 * Measures the cost of crossing between Lua and C++ in both directions. Members of a small class
 * hierarchy are called from Lua and compared with a function written directly on the Lua C API,
 * and a typed callback is compared with a bare lua_pcall. The last suite sets the first use of the
 * engine's members in a new Lua state against the second use of the same script in that state.
 */
#include "base/types/class.h"
#include "bench.h"
#include "binding/delegate_factory.h"
#include "binding/lua_binder.h"
#include "scene/scene_object.h"
#include "script/lua_module.h"
#include "support/script_world.h"
#include "uikit/drawing/image.h"

namespace vorn {
namespace {

// The base of a chain of four classes, Root, Second, Third and Leaf, so a Leaf finds Inherited and
// value three levels up.
struct Root : Object {
    float Add(float amount) { return value += amount; }

    static void Describe(Class<Root>& type) {
        type.Method("Inherited", &Root::Add).Field("value", &Root::value);
    }

    float value = 0;
};

struct Second : Root {};
struct Third : Second {
    // Empty, but it hides the Describe inherited from Root, which takes a Class<Root>.
    static void Describe(Class<Third, Second>&) {}
};

struct Leaf : Third {
    static void Describe(Class<Leaf, Third>& type) {
        type.Method("Own", &Leaf::Add).Field("callback", &Leaf::callback);
    }

    Action<int> callback;
};

// Within one source file these are constructed from top to bottom, so a base is described before
// the classes that derive from it.
const Described<Root> kRoot("Bench.Root");
const Described<Third> kThird("Bench.Third");
const Described<Leaf> kLeaf("Bench.Leaf");

int AddByHand(lua_State* L) {
    // Raises a Lua error unless the first argument is a userdata with the ByHand metatable.
    auto* value = static_cast<float*>(luaL_checkudata(L, 1, "ByHand"));
    lua_pushnumber(L, *value += static_cast<float>(luaL_checknumber(L, 2)));
    return 1;
}

// Builds the global byHand, a userdata holding one float, whose metatable finds Add through
// __index. Each set call pops the value it stores, so the stack ends as it began.
void DefineBaseline(lua_State* L) {
    *static_cast<float*>(lua_newuserdata(L, sizeof(float))) = 0;
    luaL_newmetatable(L, "ByHand");
    lua_newtable(L);
    lua_pushcfunction(L, &AddByHand);
    lua_setfield(L, -2, "Add");
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    lua_setglobal(L, "byHand");
}

const Suite kMembers("script/members", [] {
    const ScriptWorld world;
    world.SetGlobal("leaf", New<Leaf>());
    DefineBaseline(world.lua->Handle());
    const auto loop = [&](std::string_view statement) -> Side {
        // The globals are copied to locals once per call, so the 10,000 turns of the loop time the
        // member access and not the lookup of leaf or byHand.
        const Ref<LuaFunction> chunk = world.lua->Load(
            fmt::format("local a, b, x = leaf, byHand for i = 1, 1e4 do {} end", statement), "loop");
        return [chunk] { chunk->Call(); };
    };
    const Side baseline = loop("b:Add(1)");
    Report("an own method, to a hand-written function", RatioOfPairs(loop("a:Own(1)"), baseline), 1.3);
    Report("a method from three levels up", RatioOfPairs(loop("a:Inherited(1)"), baseline), 1.3);
    Report("reading a number", RatioOfPairs(loop("x = a.value"), baseline), 2);
    Report("writing a number", RatioOfPairs(loop("a.value = 1"), baseline), 2);
});

const Suite kCallbacks("script/callbacks", [] {
    const ScriptWorld world;
    const Ref<Leaf> leaf = New<Leaf>();
    world.SetGlobal("leaf", leaf);
    // The script stores the function in the field and also returns it, so both sides of the
    // comparison run the same Lua function.
    const auto function =
        world.Eval("local f = function(n) end leaf.callback = f return f").As<Ref<LuaFunction>>();
    lua_State* L = world.lua->Handle();

    // Fetches the function from the registry by its slot, pushes one argument and asks for no
    // results, so each call leaves the stack level.
    const auto bare = [&, slot = function->Slot()] {
        for (int call = 0; call < 1000; ++call) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, slot);
            lua_pushinteger(L, call);
            lua_pcall(L, 1, 0, 0);
        }
    };
    const auto typed = [&] {
        for (int call = 0; call < 1000; ++call) leaf->callback(call);
    };
    Report("a typed callback, to a bare lua_pcall", RatioOfPairs(typed, bare), 1.5);

    // Lua reports its memory as whole kibibytes and a remainder: 40 and 512 make 41,472 bytes.
    const auto luaBytes = [&] { return lua_gc(L, LUA_GCCOUNT, 0) * 1024 + lua_gc(L, LUA_GCCOUNTB, 0); };
    const int before = luaBytes();
    // The leaf is already held by a global. Growth of Lua's own heap is added to the allocations,
    // so that a new userdata would show as well.
    const double allocations = AllocationsOf([&] { function->Call(leaf); });
    Report("allocations in pushing an object that Lua holds", allocations + luaBytes() - before, 0);
});

// What a script does first in a state, each member of a class that it has not touched yet, against the same
// again.
constexpr std::string_view kFirstCalls = R"(
    local object, image = ...
    local transform = object.transform
    local position = transform.position
    local length = position.magnitude + transform.childCount
    transform:Translate(Engine.Vector3.New(0, 0, 0))
    position = Engine.Vector3.Lerp(position, Engine.Vector3.one, 0.5)
    object:SetActive(true)
    image.fillAmount = 0.5
    image.color = Engine.Color.red
    local kind = image.type
    local rect = image.rectTransform.rect
    local time = Engine.Time.deltaTime
)";

// Work that a first call does, and its later calls do not, is work that registration left undone. Both runs
// start with the processor's caches emptied, so that the first is not dearer only for finding nothing there.
const Suite kFirstCall("script/first calls", [] {
    TestWorld world;
    DelegateFactory::Init();
    const Ref<SceneObject> object = SceneObject::Create("Bench");
    const Ref<Image> image = SceneObject::Create("Image")->AddComponent<Image>();
    // The transforms go with them, since what is timed is the members, not the first push of an object.
    const std::vector<Variant> arguments{object, image, Ref<Transform>(&object->GetTransform()),
                                         Ref<Transform>(&image->GetRectTransform())};
    std::vector<char> elsewhere(64 << 20);
    const auto timeCold = [&](const Ref<LuaFunction>& calls) {
        // Writes to one byte in every 64 of a 64 MiB buffer, which pushes earlier data out of the
        // caches. This happens before the clock starts.
        for (std::size_t at = 0; at < elsewhere.size(); at += 64) ++elsewhere[at];
        return SecondsOf([&] { calls->CallWith(arguments); });
    };
    std::vector<double> ratios;
    // Each pair needs a new state, since a member is touched for the first time only once in a
    // state. With an odd number of pairs the median is a ratio that was measured.
    for (int pair = 0; pair < 21; ++pair) {
        const Ref<LuaState> state = LuaState::Create();
        LuaBinder::Bind(*state);
        // Each object is in Lua before, as it would be from the call that made it.
        state->Load("objects = {...}", "objects")->CallWith(arguments);
        const Ref<LuaFunction> calls = state->Load(kFirstCalls, "calls");
        // Timed in a statement of its own, because C++ does not fix which operand of a division is
        // evaluated first.
        const double first = timeCold(calls);
        ratios.push_back(first / timeCold(calls));
        state->Close();
        world.log.Clear();
    }
    Report("the first calls of members in a state, to their later calls", Median(ratios), 1.5);
});

}  // namespace
}  // namespace vorn
