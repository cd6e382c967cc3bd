/*
 * Follows the references from a Lua state's registry and logs, for each object recorded, its
 * address and the address and label of what refers to it. Snapshot prepares the stack, Walk takes
 * references off a list and adds those it finds in each object, and Findings records them. The
 * records lie in a second Lua state, so they never become part of what is walked. The values still
 * waiting lie in a table on the inspected stack, whose old height is restored at the end.
 */
#include "luahost/lua_snapshot.h"

#include <lua.hpp>

#include "base/log.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "luahost/lua_manager.h"
#include "script/global_functions.h"
#include "script/lua_state.h"

namespace vorn {
namespace {

// Reserved once in Snapshot; the walk's pushes on the inspected stack rely on it and make no
// checks of their own.
constexpr int kStackRoom = 20;
// A description is the whole path from the registry, so those of a long chain would take quadratic memory.
constexpr std::size_t kMaxDescription = 512;

// Checks for the main thread, despite its name: lua_pushthread returns 0 for a coroutine. It then
// stores the thread in the registry as "mainthread", which lets a walk from the registry reach it.
// The entry stays there afterwards.
void luaL_checkversion(lua_State* lua) {
    if (lua_pushthread(lua) == 0) {
        lua_pop(lua, 1);
        throw Error("Must require in main thread");
    }
    lua_setfield(lua, LUA_REGISTRYINDEX, "mainthread");
}

// For an index that is counted from the top when the call begins, and used after one more push.
int BelowOneMore(int index) {
    // -2 becomes -3, while 6 stays 6. A pseudo-index such as LUA_REGISTRYINDEX is negative too and
    // would be shifted, so it must not be passed.
    return index < 0 ? index - 1 : index;
}

void lua_rawgetp(lua_State* lua, int index, const void* key) {
    lua_pushlightuserdata(lua, const_cast<void*>(key));
    lua_rawget(lua, BelowOneMore(index));
}

// Expects the value on top and pops it. The key is pushed last and moved below the value, since
// lua_rawset wants the key underneath.
void lua_rawsetp(lua_State* lua, int index, const void* key) {
    lua_pushlightuserdata(lua, const_cast<void*>(key));
    lua_insert(lua, -2);
    lua_rawset(lua, BelowOneMore(index));
}

void lua_getuservalue(lua_State* lua, int index) {
    lua_getfenv(lua, index);
}

std::int64_t AddressAt(lua_State* lua, int index) {
    return reinterpret_cast<std::intptr_t>(lua_topointer(lua, index));
}

std::string keystring(lua_State* lua, int index) {
    switch (lua_type(lua, index)) {
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) ? "true" : "false";
        // Read as a number on purpose: converting a key to a string in place would confuse the
        // lua_next that is still running over the table.
        case LUA_TNUMBER: return fmt::format("[{:.14g}]", lua_tonumber(lua, index));
        case LUA_TSTRING: return std::string(TextAt(lua, index));
        case LUA_TNIL: return "[nil]";
        default:
            return fmt::format("[{}:{}]", luaL_typename(lua, index),
                               static_cast<std::int32_t>(AddressAt(lua, index)));
    }
}

std::string Shortened(std::string description) {
    if (description.size() <= kMaxDescription) return description;
    // Keeps the end of the path, the part nearest the object. For 600 bytes the cut is at 88, and
    // 512 bytes remain behind the dots. It then moves forward past continuation bytes, so that no
    // UTF-8 character is split. Dots from an earlier shortening fall within the part removed.
    std::size_t cut = description.size() - kMaxDescription;
    while (IsContinuationByte(description[cut])) ++cut;
    return description.replace(0, cut, "...");
}

// What the walk has found. It is kept in a Lua state of its own, out of the way of the one under inspection.
class Findings {
public:
    // The tables on that state's stack, each keyed by address. A record maps the address of each parent to
    // the description of its reference.
    enum Table { TABLE = 1, FUNCTION, SOURCE, THREAD, USERDATA, MARK };

    Findings() : m_state(luaL_newstate(), lua_close), m_lua(m_state.get()) {
        if (!m_lua) throw std::bad_alloc();
        // The tables land at stack indexes 1 to 6, so a Table value doubles as the index of its
        // table. They have to stay at the bottom of this stack.
        for (int table = TABLE; table <= MARK; ++table) lua_newtable(m_lua);
    }

    // Notes one reference. True for the first one to that object.
    bool readobject(Table kind, const void* object, const void* parent, std::string_view desc) {
        const bool first = !ismarked(object);
        if (first) {
            lua_pushboolean(m_lua, true);
            lua_rawsetp(m_lua, MARK, object);
            lua_newtable(m_lua);
            lua_rawsetp(m_lua, kind, object);
        }
        lua_rawgetp(m_lua, kind, object);
        // A function that was left out is marked but has no record, so later references to it are
        // dropped here. A second reference from the same parent replaces the first, as the
        // parent's address is the key.
        if (lua_istable(m_lua, -1)) {
            lua_pushlstring(m_lua, desc.data(), desc.size());
            lua_rawsetp(m_lua, -2, parent);
        }
        lua_pop(m_lua, 1);
        return first;
    }

    void LeaveOutFunction(const void* function) {
        // Storing nil removes the record but not the mark, so the function is not examined again.
        lua_pushnil(m_lua);
        lua_rawsetp(m_lua, FUNCTION, function);
    }

    void SetSource(const void* object, std::string_view source) {
        lua_pushlstring(m_lua, source.data(), source.size());
        lua_rawsetp(m_lua, SOURCE, object);
    }

    void gen_result() const {
        int count = 0;
        for (const Table kind : {TABLE, USERDATA, THREAD, FUNCTION}) {
            count += count_table(kind);
            pdesc(kind);
        }
        Log::Info("count = {}", count);
    }

private:
    bool ismarked(const void* object) const {
        lua_rawgetp(m_lua, MARK, object);
        const bool marked = lua_toboolean(m_lua, -1);
        lua_pop(m_lua, 1);
        return marked;
    }

    int count_table(Table kind) const {
        int count = 0;
        // lua_next needs the previous key on top, so only the value is popped. The last call takes
        // the key away and leaves the stack as it was.
        for (lua_pushnil(m_lua); lua_next(m_lua, kind); lua_pop(m_lua, 1)) ++count;
        return count;
    }

    void pdesc(Table kind) const {
        for (lua_pushnil(m_lua); lua_next(m_lua, kind); lua_pop(m_lua, 1)) {
            std::string lines;
            // Before each lua_next the record is at -2, right below the key. Inside the loop -2 is
            // the parent's address and -1 the label.
            for (lua_pushnil(m_lua); lua_next(m_lua, -2); lua_pop(m_lua, 1)) {
                lines += fmt::format("{}:{}\n", AddressAt(m_lua, -2), TextAt(m_lua, -1));
            }
            Log::Info("{} : {}", AddressAt(m_lua, -2), lines);
        }
    }

    std::unique_ptr<lua_State, void (*)(lua_State*)> m_state;
    lua_State* m_lua;
};

// Depth first, without recursion. Each mark_ function looks at the object on top of the stack, and puts what
// that refers to on the list of references to follow.
class Walk {
public:
    // Only a Lua table can hold the values that wait. Nothing refers to it, so the walk never finds it.
    Walk(lua_State* lua, Findings& findings) : m_lua(lua), m_findings(findings) {
        lua_newtable(m_lua);
        m_waitingValues = lua_gettop(m_lua);
    }

    void FromRegistry() {
        lua_pushvalue(m_lua, LUA_REGISTRYINDEX);
        // m_current is still null here, so the registry's own parent is reported as 0.
        Follow("[registry]");
        while (!m_references.empty()) {
            const Reference reference = std::move(m_references.back());
            m_references.pop_back();
            lua_rawgeti(m_lua, m_waitingValues, reference.slot);
            const auto waiting = std::ssize(m_references);
            mark_object(reference);
            // The list is taken from its end, so new entries are reversed to be followed in the
            // order found: a, b, c become c, b, a, and a comes off first.
            std::reverse(m_references.begin() + waiting, m_references.end());
            // Drops the object and any leftovers, so each round starts with the waiting table on
            // top.
            lua_settop(m_lua, m_waitingValues);
        }
    }

private:
    struct Reference {
        int slot;
        const void* parent;
        std::string desc;
    };

    std::optional<Findings::Table> KindOnTop() const {
        switch (lua_type(m_lua, -1)) {
            case LUA_TTABLE: return Findings::TABLE;
            case LUA_TFUNCTION: return Findings::FUNCTION;
            case LUA_TTHREAD: return Findings::THREAD;
            case LUA_TUSERDATA: return Findings::USERDATA;
            default: return std::nullopt;
        }
    }

    // Pops a value that the current object refers to.
    void Follow(std::string desc) {
        if (!KindOnTop()) return lua_pop(m_lua, 1);
        // Slots are never reused or cleared. The table therefore keeps each object alive during
        // the walk, and an address cannot pass to a new object.
        lua_rawseti(m_lua, m_waitingValues, ++m_lastSlot);
        m_references.push_back({m_lastSlot, m_current, Shortened(std::move(desc))});
    }

    void mark_object(const Reference& reference) {
        // Always has a value, because Follow puts only these kinds in the waiting table.
        const Findings::Table kind = *KindOnTop();
        m_current = lua_topointer(m_lua, -1);
        // A known object gets the new reference noted but is not entered again, which is what ends
        // cycles.
        if (!m_findings.readobject(kind, m_current, reference.parent, reference.desc)) return;
        switch (kind) {
            case Findings::TABLE: return mark_table(reference.desc);
            case Findings::FUNCTION: return mark_function();
            case Findings::THREAD: return mark_thread();
            default: return mark_userdata();
        }
    }

    void mark_table(const std::string& desc) {
        if (lua_getmetatable(m_lua, -1)) {
            lua_pushliteral(m_lua, "__mode");
            lua_rawget(m_lua, -2);
            const bool weakKeys = TextAt(m_lua, -1).find('k') != std::string_view::npos;
            lua_pop(m_lua, 1);
            Follow("[metatable]");
            if (weakKeys) return;
        }
        // There is no step in the loop header because both Follow calls pop: the first takes the
        // value, the second a copy of the key, and the key itself remains for lua_next.
        for (lua_pushnil(m_lua); lua_next(m_lua, -2);) {
            // The label is built only for a value that will be kept. Under "[registry]", the key
            // "_LOADED" gives "[registry]._LOADED" and the number 1 gives "[registry].[1]".
            Follow(KindOnTop() ? desc + "." + keystring(m_lua, -2) : "");
            lua_pushvalue(m_lua, -1);
            Follow("[key]");
        }
    }

    void mark_userdata() {
        if (lua_getmetatable(m_lua, -1)) Follow("[metatable]");
        lua_getuservalue(m_lua, -1);
        Follow("[uservalue]");
    }

    void mark_function_env() {
        lua_getfenv(m_lua, -1);
        Follow("[environment]");
    }

    void mark_function() {
        mark_function_env();
        lua_Debug info;
        // The ">" option makes lua_getinfo pop the function, so it is given a copy.
        lua_pushvalue(m_lua, -1);
        lua_getinfo(m_lua, ">Su", &info);
        for (int number = 1; number <= info.nups; ++number) MarkUpvalue(number);

        if (!lua_iscfunction(m_lua, -1)) {
            m_findings.SetSource(m_current, fmt::format("{}:{}", info.short_src, info.linedefined));
        } else if (info.nups == 0) {
            m_findings.LeaveOutFunction(m_current);
        }
    }

    void MarkUpvalue(int number) {
        const int function = lua_gettop(m_lua);
        try {
            if (const char* name = lua_getupvalue(m_lua, function, number)) {
                // C functions have upvalues with empty names, hence the substitute.
                Follow(*name ? name : "[upvalue]");
            }
        } catch (const std::exception& exception) {
            Log::Error("EXCEPTION = {}", exception.what());
            // Puts the function back on top, where the next upvalue and the checks after the loop
            // expect it.
            lua_settop(m_lua, function);
        }
    }

    void mark_thread() {
        lua_State* thread = lua_tothread(m_lua, -1);
        // One that died of a stack overflow has no room to hand its values over.
        if (!lua_checkstack(thread, 1)) return;
        // The walk's own waiting table is on m_lua's stack, so that stack is not read slot by
        // slot.
        if (thread != m_lua) MarkStack(thread);

        std::string source;
        lua_Debug frame;
        // For m_lua itself, level 0 is the function now running, whose temporaries would include
        // the walk's own values.
        for (int level = thread == m_lua ? 1 : 0; lua_getstack(thread, level, &frame); ++level) {
            lua_getinfo(thread, "Sl", &frame);
            source += frame.short_src;
            if (frame.currentline >= 0) source += fmt::format(":{} ", frame.currentline);
            for (int number = 1; const char* name = lua_getlocal(thread, &frame, number); ++number) {
                // lua_getlocal pushes onto the examined thread, while Follow pops from m_lua.
                // Moving each value at once is why one free slot is enough.
                lua_xmove(thread, m_lua, 1);
                Follow(fmt::format("{}:{}:{}", name, frame.short_src, frame.currentline));
            }
        }
        m_findings.SetSource(m_current, source);
    }

    void MarkStack(lua_State* thread) {
        std::string desc;
        for (int slot = 1; slot <= lua_gettop(thread); ++slot) {
            // Labels accumulate: slot 1 is "1", slot 2 is "12" and slot 3 is "123".
            desc = Shortened(desc + fmt::to_string(slot));
            lua_pushvalue(thread, slot);
            lua_xmove(thread, m_lua, 1);
            Follow(desc);
        }
    }

    lua_State* m_lua;
    Findings& m_findings;
    int m_waitingValues;
    int m_lastSlot = 0;
    std::vector<Reference> m_references;
    const void* m_current = nullptr;
};

}  // namespace

void LuaSnapshot::Snapshot() {
    // Instance is set by the manager's Awake, which must have run; OpenState throws if the scripts
    // are not started.
    Snapshot(LuaManager::Instance()->OpenState()->Handle());
}

void LuaSnapshot::Snapshot(lua_State* lua) {
    if (!lua_checkstack(lua, kStackRoom)) throw Error("the Lua stack has no room for a snapshot");
    luaL_checkversion(lua);
    // Takes the waiting table off the stack again, also when the walk throws.
    const ScopeExit restore([lua, top = lua_gettop(lua)] { lua_settop(lua, top); });
    Findings findings;
    Walk(lua, findings).FromRegistry();
    findings.gen_result();
}

}  // namespace vorn
