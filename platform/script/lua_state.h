// A Lua state. Every call into it is protected: a Lua error comes back as a LuaError.
//
// It lives until it is closed. From then on it counts as destroyed, and so do its functions and tables,
// though it is only freed when the outermost call into it has returned.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "script/lua_error.h"
#include "script/lua_reference.h"
#include "script/object_translator.h"

namespace vorn {

class ClassTables;

class LuaState final : public Object {
    struct Key {};

public:
    // Around any work on the stack from outside Lua. It restores the stack's height, and puts off the freeing
    // of a state that is closed meanwhile. It throws when the state is closed, or calls are nested too
    // deeply.
    class Scope {
    public:
        explicit Scope(LuaState& state) : L(state.m_handle), m_state(state), m_outermost(state.m_depth == 0) {
            if (state.IsDestroyed() || state.m_depth == kDeepestCall) state.RefuseEntry();
            ++state.m_depth;
            m_top = lua_gettop(L);
        }
        Scope(const Scope&) = delete;
        ~Scope() {
            if (lua_gettop(L) != m_top) lua_settop(L, m_top);
            if (--m_state.m_depth == 0 && m_state.IsDestroyed()) m_state.FreeHandle();
        }

        // As the state's own pair below, for a call made inside this scope. The outermost scope finds the
        // handler at the foot of the stack, where no Lua runs, and pushes nothing.
        void PushErrorHandler() const {
            if (!m_outermost) m_state.PushErrorHandler();
        }
        void ProtectedCall(int arguments, int results) const {
            if (lua_pcall(L, arguments, results, m_outermost ? kFootOfStack : -arguments - 2) != 0) {
                m_state.ThrowError();
            }
        }

        lua_State* const L;

    private:
        LuaState& m_state;
        int m_top;
        bool m_outermost;
    };

    // Where the error handler lies for good, below whatever the outermost scope pushes. An idle stack holds
    // that alone.
    static constexpr int kFootOfStack = 1;

    explicit LuaState(Key);
    ~LuaState() override;

    static Ref<LuaState> Create();
    // The process's own state, created on the first request and again after it has been closed.
    static Ref<LuaState> Shared();
    // The state that a thread belongs to.
    // The classes that the runtime registers into every state it opens: the type of a type, which `typeof`
    // gives, and the value records that are copied into Lua, maths and colours.
    static std::vector<const Type*> OwnClasses();
    static LuaState& Of(lua_State* L);

    // Runs the runtime's own scripts, which make the beats. It comes before any other script.
    void Start();
    void Close();

    // Both give what the chunk returns. The file is read through the current FileLoader.
    std::vector<Variant> DoString(std::string_view chunk, std::string_view chunkName = "LuaState");
    std::vector<Variant> DoFile(std::string_view fileName);
    // Compiles source or loads bytecode, as the named file.
    Ref<LuaFunction> Load(std::string_view chunk, std::string_view fileName);

    // By a dotted path from the globals; empty when there is none.
    Ref<LuaFunction> GetFunction(std::string_view path, bool logMissing = true);
    Ref<LuaTable> GetTable(std::string_view path);
    Ref<LuaTable> Globals();
    Ref<LuaTable> NewTable();

    // Calls the function at a dotted path and gives its first result. A missing one is logged, and gives nil.
    template <class... Args>
    Variant Call(std::string_view path, const Args&... arguments) {
        return CallWith(path, LentArguments(arguments...));
    }
    Variant CallWith(std::string_view path, Arguments arguments);

    // A full garbage collection.
    void CollectGarbage();
    // What its heap holds, in bytes.
    std::int64_t HeapBytes() const;
    // Frees the functions and tables that C++ has let go of. The frame-beat driver does so after each update
    // beat.
    void FreeReleased();
    void SetLogsReleases(bool logged) { m_logsReleases = logged; }

    // For work on the stack itself, inside a Scope or a function that Lua has called.
    lua_State* Handle() const { return m_handle; }
    ObjectTranslator& Translator() { return m_translator; }
    ClassTables& Classes() { return *m_classes; }
    // Pushes what ProtectedCall needs below the function.
    void PushErrorHandler() { lua_rawgeti(m_handle, LUA_REGISTRYINDEX, m_errorHandler); }
    // Calls the function that lies between the error handler and its arguments.
    void ProtectedCall(int arguments, int results) {
        if (lua_pcall(m_handle, arguments, results, -arguments - 2) != 0) ThrowError();
    }
    // Replaces the container and the key on top of the stack by the value. Metamethods count.
    void Index();
    // Puts a function of the table on top of the stack below that table, ready for a call with it as self.
    // False when it has, or inherits, no such function.
    bool PushMethod(std::string_view name);
    // A name whose text lives as long as the program, such as a constant's. It is made a Lua string once, so
    // that a call by that name on every frame does not hash it again.
    struct LastingName {
        std::string_view text;
    };
    bool PushMethod(LastingName name);
    // Assigns the value on top of the stack to the key and container below it, and pops all three.
    void Assign();

private:
    friend class LuaReference;

    // Each level of C++ calling Lua calling C++ takes room on the C stack, which Lua does not watch.
    static constexpr int kDeepestCall = 100;

    static int RecordTraceback(lua_State* L);

    void CreateHandle();
    void FreeHandle();
    [[noreturn]] void RefuseEntry() const;
    [[noreturn]] void ThrowError();
    void Index(std::string_view key);
    // With the name on top of the table.
    bool FindMethod(std::string_view name);
    void PushPath(std::string_view path);
    bool PushFunction(std::string_view path, bool logMissing);
    void CallProtected(lua_CFunction function, int arguments, int results);

    lua_State* m_handle = nullptr;
    int m_depth = 0;
    int m_errorHandler = LUA_NOREF;
    std::string m_traceback;

    std::unordered_map<const void*, LuaReference*> m_references;
    std::vector<int> m_released;
    std::map<std::pair<const char*, std::size_t>, int> m_lastingNames;  // places in the Lua registry
    std::pair<std::string_view, int> m_lastName;  // the last lasting name asked for, and its place
    bool m_logsReleases = false;

    ObjectTranslator m_translator{*this};
    std::unique_ptr<ClassTables> m_classes;
};

}  // namespace vorn
