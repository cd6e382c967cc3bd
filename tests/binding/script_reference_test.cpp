/*
 * Holds the generated script reference, docs/reference.md and docs/reference.lua, to the types and
 * globals that the binding exposes. One fixture compares the two files on disk with what
 * ScriptReference makes now, searches their text for registered classes and shown members, and
 * runs the annotations in a bare Lua state. The other goes from the running game to the page: a
 * Lua walker lists what can be reached from _G, and each find is looked up in the page split into
 * parts. Both rest on exact headings, bullets and backticks, so a change to the layout of the page
 * needs the same change in these patterns.
 */
#include "binding/script_reference.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <map>
#include <set>

#include "base/files.h"
#include "base/text.h"
#include "base/types/type.h"
#include "binding/lua_binder.h"
#include "binding/script_globals.h"
#include "support/game_world.h"
#include "support/project_files.h"

namespace vorn {
namespace {

constexpr std::string_view kRefresh = "build/bin/vorn-reference writes them anew";

// The two name rules stand again in Lua, as shown() in kWalk, and must change together with these.
bool IsShown(const Member& member) {
    return member.scripted && !member.name.starts_with("__") && !member.name.starts_with('.');
}

// How the page writes the member: ":Flash(", ".Find(", "value`: ", ".count`: ".
std::string PageMark(const Member& member) {
    // The opening backtick and the closing "(" or backtick bound the name, so a search for `count`
    // cannot be met by `counter`. Only an instance member that is no function has no scope sign.
    const std::string_view scope = member.isStatic ? "." : member.sort == Member::Sort::Function ? ":" : "";
    return fmt::format("`{}{}{}", scope, member.name, member.sort == Member::Sort::Function ? "(" : "`");
}

// The class's part of the page, from its heading to the next.
std::string SectionOf(const std::string& page, const Type& type) {
    // The newlines on both sides make this match a whole heading line: Base.Array does not find
    // Base.Array_string, and a heading shared by several classes is not found at all.
    const std::size_t start = page.find(fmt::format("\n### `{}`\n", type.Name()));
    if (start == std::string::npos) return {};
    // The search begins one past the section's own newline, or it would find its own heading. For
    // the last class find gives npos, and the huge count makes substr run to the end of the page.
    return page.substr(start, page.find("\n### ", start + 1) - start);
}

// The line under the heading, without what the page says of every class of a kind.
std::string PurposeIn(const std::string& section) {
    // The section starts with a newline, so piece 0 is empty, 1 is the heading, 2 the blank line
    // and 3 the text.
    const std::vector<std::string> lines = Split(section, '\n');
    std::string about = lines.size() > 3 ? lines[3] : "";
    for (const std::string_view kind :
         {"An enum. ", "A static library. ", "A record, copied when passed. "}) {
        if (about.starts_with(kind)) about.erase(0, kind.size());
    }
    // The kind is cut first because it stands ahead of this sentence. "Derives from `Base.Array`.
    // Holds names." becomes "Holds names."; the 3 covers the backtick, the full stop and the
    // space.
    if (about.starts_with("Derives from `")) about.erase(0, about.find("`. ") + 3);
    // A bullet here is already the first member, so the class has no text of its own.
    return about.starts_with("- ") ? "" : about;
}

// GoogleTest builds the fixture anew for each test, so every test reads both files from disk
// again.
class ScriptReferenceFiles : public testing::Test {
protected:
    const ScriptReference reference{ProjectFile("")};
    const std::string page = ReadFile(ProjectFile("docs/reference.md"));
    const std::string annotations = ReadFile(ProjectFile("docs/reference.lua"));
};

TEST_F(ScriptReferenceFiles, AreInStepWithTheDescriptions) {
    // Compared inside EXPECT_TRUE, so that a failure prints the short message and not two whole
    // files.
    EXPECT_TRUE(page == reference.Page()) << "docs/reference.md is out of step; " << kRefresh;
    EXPECT_TRUE(annotations == reference.Annotations()) << "docs/reference.lua is out of step; " << kRefresh;
}

TEST_F(ScriptReferenceFiles, NameEveryParameterAndSayWhatItsCodesMean) {
    EXPECT_NE(page.find("- `:Connect(string ip, ushort port)`: int\n"), std::string::npos);
    // The page leaves the object out of the parameters, while the annotations spell it as self.
    EXPECT_NE(
        annotations.find("---@field Connect fun(self: NetManager, ip: string, port: integer): integer\n"),
        std::string::npos);
    EXPECT_NE(page.find("- `.WriteFile(string fileName, string context, int mode = 6)`\n"
                        "  - `mode`: 1 creates a new file, 2 creates or truncates one,"),
              std::string::npos);
    // The annotations mark the parameter optional with "?" and carry its default in the text after
    // the type.
    EXPECT_NE(annotations.find("mode?: integer) mode = 6; mode: 1 creates a new file,"), std::string::npos);

    std::vector<std::string> unnamed;
    for (const Type* type : LuaBinder::ReachableClasses()) {
        for (const Member& member : type->Members()) {
            if (!IsShown(member)) continue;
            for (const Invokable& overload : member.overloads) {
                // The first parameter of an instance member is the object itself and needs no
                // name, so the check starts at 1 there and at 0 for a static one.
                for (std::size_t index = member.isStatic ? 0 : 1; index < overload.parameters.size();
                     ++index) {
                    if (overload.parameters[index].name.empty()) {
                        unnamed.push_back(fmt::format("{}.{}", type->Name(), member.name));
                        // Leaves this overload only, so a member appears once for each overload
                        // that lacks a name.
                        break;
                    }
                }
            }
        }
    }
    EXPECT_TRUE(unnamed.empty()) << "give these Names(...): " << fmt::format("{}", fmt::join(unnamed, ", "));
}

// An array has its length, and each array type is one of Base.Array to the annotations.
TEST_F(ScriptReferenceFiles, GiveTheCollectionsTheirClasses) {
    EXPECT_NE(SectionOf(page, *Type::Find("Base.Array")).find("\n- `Length`: int (read-only)\n"),
              std::string::npos);
    EXPECT_NE(SectionOf(page, *Type::Find("Base.Collections.List")).find("\n- `:Add(object? value)`\n"),
              std::string::npos);
    // The indexed field is what gives the elements their type; the rest comes from Base.Array.
    EXPECT_NE(annotations.find("---@class Base.Array_string : Base.Array\n---@field [integer] string\n"),
              std::string::npos);
    EXPECT_NE(annotations.find("---@class Base.Collections.Typed.List_string : Base.Collections.List\n"),
              std::string::npos);
}

// Nil where a script gets it, and not where a member refuses it.
TEST_F(ScriptReferenceFiles, SayWhereNilIsGivenAndTaken) {
    const std::string message = SectionOf(page, *Type::Find("CChatMsg"));
    EXPECT_NE(message.find("\n- `content`: string?\n"), std::string::npos) << message;
    EXPECT_NE(message.find("\n- `senderID`: int\n"), std::string::npos) << message;
    EXPECT_NE(annotations.find("---@field content string|nil\n"), std::string::npos);
    EXPECT_NE(page.find("- `.GetFirstMatch(string str, string regexStr)`: string?\n"), std::string::npos);
    // One member shows both cases: fileList refuses nil and has no mark, include takes it and has
    // "?".
    EXPECT_NE(page.find("- `.searchAllFiles(string srcPath, Base.Collections.Typed.List_string fileList, "
                        "Base.Array_string? include)`\n"),
              std::string::npos);
}

TEST_F(ScriptReferenceFiles, ThePageListsEveryRegisteredClassWithItsMembersAndWhatItIsFor) {
    for (const Type* type : LuaBinder::RegisteredClasses()) {
        const std::string section = SectionOf(page, *type);
        // Stops the test at once, since every search in an empty section would fail as well.
        ASSERT_FALSE(section.empty()) << type->Name() << " has no heading";
        if (!type->SourceFile().empty()) {
            EXPECT_NE(PurposeIn(section), "") << type->Name() << " says not what it is for";
        }
        for (const Type::EnumValue& value : type->EnumValues()) {
            EXPECT_NE(section.find(fmt::format("`.{}` = {}", value.name, value.value)), std::string::npos)
                << type->Name() << "." << value.name;
        }
        for (const Member& member : type->Members()) {
            // The page also lists stored members that scripts do not get; the annotations are
            // checked for shown members alone.
            if (IsShown(member) || member.stored) {
                EXPECT_NE(section.find(PageMark(member)), std::string::npos)
                    << type->Name() << "." << member.name;
            }
        }
    }
}

// A plain Lua state, with nothing of the engine's in it.
struct PlainLua {
    // The state exists by now although it is declared last, because members are initialized before
    // the constructor's body runs.
    PlainLua() { luaL_openlibs(state.get()); }

    // Whether the dotted path leads to a table.
    bool IsTable(std::string_view path) {
        lua_State* L = state.get();
        // One value stays on the stack throughout. For "Base.Array" it is the globals table, then
        // Base, then Array: each round pushes the child and removes its parent.
        lua_pushvalue(L, LUA_GLOBALSINDEX);
        for (const std::string& key : Split(path, '.')) {
            // Indexing a non-table could raise a Lua error outside any protected call. The value
            // left on top then makes the answer false.
            if (!lua_istable(L, -1)) break;
            lua_getfield(L, -1, key.c_str());
            lua_remove(L, -2);
        }
        const bool found = lua_istable(L, -1);
        lua_pop(L, 1);
        return found;
    }

    // Owns the state and closes it with lua_close; pointers taken with get() must not outlive this
    // object.
    const std::unique_ptr<lua_State, decltype(&lua_close)> state{luaL_newstate(), &lua_close};
};

TEST_F(ScriptReferenceFiles, TheAnnotationsLoadAsPlainLuaAndAnnotateEveryRegisteredClass) {
    PlainLua lua;
    lua_State* L = lua.state.get();
    ASSERT_EQ(luaL_loadbuffer(L, annotations.data(), annotations.size(), "=reference.lua"), 0)
        << lua_tostring(L, -1);
    // Loading only compiles the text. This run creates the tables that IsTable looks for below.
    ASSERT_EQ(lua_pcall(L, 0, 0, 0), 0) << lua_tostring(L, -1);

    for (const Type* type : LuaBinder::RegisteredClasses()) {
        EXPECT_TRUE(lua.IsTable(type->Name())) << type->Name();
        // A class line either ends after the name or goes on with " :" and the base. Trying both
        // forms keeps Base.Array from matching Base.Array_string.
        std::size_t start = annotations.find(fmt::format("---@class {}\n", type->Name()));
        if (start == std::string::npos) start = annotations.find(fmt::format("---@class {} :", type->Name()));
        ASSERT_NE(start, std::string::npos) << type->Name();
        // A blank line ends the class's block, so a field of the next class cannot pass for one of
        // this class.
        const std::string block = annotations.substr(start, annotations.find("\n\n", start) - start);
        for (const Member& member : type->Members()) {
            if (!IsShown(member)) continue;
            const std::string field = fmt::format("---@field {} ", member.name);
            const std::size_t found = block.find(field);
            ASSERT_NE(found, std::string::npos) << type->Name() << "." << member.name;
            // A function's forms, each in brackets when there are several.
            const std::string_view written = std::string_view(block).substr(found + field.size());
            EXPECT_TRUE(member.sort != Member::Sort::Function || written.starts_with("fun(") ||
                        written.starts_with("(fun("))
                << type->Name() << "." << member.name;
        }
    }
}

// Walks the globals as a script can, from _G down through every table and class table, and gives a line for
// each thing found: "global print", "function UpdateBeat.Add", "module lpeg", "class Engine.SceneObject" and
// "member Engine.SceneObject New". Lua's own globals are left out, and so is what a loaded module holds.
constexpr std::string_view kWalk = R"(
    local lines, seen = {}, {}
    local function add(...) lines[#lines + 1] = table.concat({...}, " ") end
    local function classOf(value)
        local ok, class = pcall(typeof, value)
        return ok and class or nil
    end
    local function shown(key)
        return type(key) == "string" and not key:find("^__") and not key:find("^%.")
    end
    local walk
    local function walkClass(class, name)
        add("class", name)
        for key, value in pairs(class) do
            local inner = type(value) == "table" and classOf(value)
            if inner then
                walkClass(value, inner.FullName)
            elseif shown(key) and type(value) == "function" then
                add("member", name, key)
            end
        end
    end
    function walk(tbl, path)
        if seen[tbl] then return end
        seen[tbl] = true
        for key, value in pairs(tbl) do
            local name = path and path .. "." .. key or key
            if not shown(key) or (not path and own[key]) or name == "main" then
            elseif type(value) == "function" then
                add(path and "function" or "global", name)
            elseif type(value) == "table" and classOf(value) then
                walkClass(value, classOf(value).FullName)
            elseif type(value) == "table" and not path and package.loaded[key] == value then
                add("module", name)
            elseif type(value) == "table" then
                walk(value, name)
                local meta = getmetatable(value)
                if meta and type(meta.__index) == "table" then
                    seen[meta.__index] = nil
                    walk(meta.__index, name)
                end
            end
        end
    end
    walk(_G)
    table.sort(lines)
    return table.concat(lines, "\n")
)";

// The page's parts: each of the headings "### `A`, `B`" is the start of the part of A and of B.
struct PageParts {
    explicit PageParts(const std::string& page) {
        // Without the callback heading, substr below throws std::out_of_range; without the classes
        // heading, globals is the whole page.
        const std::size_t classes = page.find("\n## Classes\n"),
                          callbacks = page.find("\n## Callback types\n");
        globals = page.substr(0, classes);
        callbackTypes = page.substr(callbacks);
        // Headings ahead of the classes get a part too. The loop ends at the callback types, or
        // when no heading is left, as npos is not below callbacks.
        for (std::size_t start = page.find("\n### "); start < callbacks;) {
            const std::size_t end = std::min(page.find("\n### ", start + 1), callbacks);
            const std::string part = page.substr(start, end - start);
            // The 5 skips "\n### ", and the search from 1 passes the leading newline: "\n### `A`,
            // `B`\n" gives "`A`, `B`".
            const std::string heading = part.substr(5, part.find('\n', 1) - 5);
            // The keys keep their backticks, so every lookup must put them round the name.
            for (const std::string& name : Split(heading, ',')) sections[std::string(Trim(name))] = part;
            start = end;
        }
    }

    // Of the class or of one of its bases.
    bool HasMember(const Type& type, std::string_view member) const {
        for (const Type* each = &type; each; each = each->Base()) {
            if (HasFunction(fmt::format("`{}`", each->Name()), member)) return true;
        }
        // A callback type may be nested in a class.
        return HasCallbackType(fmt::format("{}.{}", type.Name(), member));
    }
    // Takes the heading with its backticks and accepts either call sign; an unknown heading counts
    // as lacking the function.
    bool HasFunction(const std::string& heading, std::string_view function) const {
        const auto found = sections.find(heading);
        if (found == sections.end()) return false;
        return found->second.find(fmt::format("`:{}(", function)) != std::string::npos ||
               found->second.find(fmt::format("`.{}(", function)) != std::string::npos;
    }
    bool HasCallbackType(std::string_view name) const {
        return callbackTypes.find(fmt::format("\n- `{}(", name)) != std::string::npos;
    }

    std::string globals, callbackTypes;
    std::map<std::string, std::string, std::less<>> sections;
};

class TheGlobals : public testing::Test, public GameWorld {
protected:
    // What a script finds, as the game has started it: a line of words for each thing.
    std::vector<std::vector<std::string>> Walk() const {
        PlainLua plain;
        lua_State* L = plain.state.get();
        std::vector<std::string> own;
        // lua_next needs the previous key on top, so only the value is popped. The keys are
        // strings here; lua_tostring would change a number key in place and upset the traversal.
        for (lua_pushnil(L); lua_next(L, LUA_GLOBALSINDEX); lua_pop(L, 1)) {
            own.push_back(fmt::format("[\"{}\"] = true", lua_tostring(L, -2)));
        }
        LaunchScript("");
        std::vector<std::vector<std::string>> lines;
        // kWalk reads own as a local, so the set is defined ahead of it in the same chunk, as in
        // {["print"] = true, ["string"] = true}. Names in it are skipped whole at the top level,
        // so an addition to Lua's own string table is not reported. kWalk is passed as an argument
        // because fmt would take its braces for fields.
        const Variant walked = Eval(fmt::format("local own = {{{}}}\n{}", fmt::join(own, ", "), kWalk));
        for (const std::string& line : Split(walked.Text(), '\n')) lines.push_back(Split(line, ' '));
        return lines;
    }

    // Made anew and not read from docs, so a stale file on disk does not affect these tests.
    const PageParts page{ScriptReference(ProjectFile("")).Page()};
};

TEST_F(TheGlobals, AScriptFindsNothingThatTheReferenceLacks) {
    std::map<std::string, const Type*, std::less<>> classes;
    for (const Type* type : LuaBinder::ReachableClasses()) classes[type->Name()] = type;

    std::set<std::string, std::less<>> found;
    for (const std::vector<std::string>& words : Walk()) {
        // Guards the indexing below: a member has its class and its own name, the other kinds have
        // one name.
        ASSERT_EQ(words.size(), words[0] == "member" ? 3u : 2u) << fmt::format("{}", fmt::join(words, " "));
        const std::string& kind = words[0];
        const std::string& name = words[1];
        found.insert(name);
        if (kind == "global") {
            EXPECT_TRUE(page.globals.find(fmt::format("\n- `{}(", name)) != std::string::npos ||
                        page.HasCallbackType(name))
                << "the global function " << name;
        } else if (kind == "module") {
            EXPECT_NE(page.globals.find(fmt::format("\n- `{}`\n", name)), std::string::npos)
                << "the module " << name;
        } else if (kind == "function") {
            // The last dot parts table from function: "UpdateBeat.Add" gives "UpdateBeat" and
            // "Add". The walker uses this kind only for names with a path, so there is always a
            // dot.
            const std::size_t dot = name.rfind('.');
            EXPECT_TRUE(page.HasCallbackType(name) ||
                        page.HasFunction(fmt::format("`{}`", name.substr(0, dot)), name.substr(dot + 1)))
                << "the function " << name;
        } else if (kind == "class") {
            EXPECT_TRUE(page.sections.contains(fmt::format("`{}`", name))) << "the class " << name;
        } else {
            const auto type = classes.find(name);
            ASSERT_NE(type, classes.end()) << "the class " << name;
            EXPECT_TRUE(page.HasMember(*type->second, words[2])) << "the member " << name << "." << words[2];
        }
    }
    // A walk that came back short would pass the loop above with little to object to, so some
    // known finds must be among its results.
    for (const char* expected : {"EngineLog", "Engine.UI.Image", "UpdateBeat.Add", "int64.new", "lpeg"})
        EXPECT_TRUE(found.contains(expected)) << expected << " is not found at all";

    // And the other way: what the page lists among the globals is there.
    for (const ScriptFunction& function : ScriptGlobalFunctions()) {
        EXPECT_EQ(Eval(fmt::format("return type({})", function.name)), "function") << function.name;
    }
    for (const ScriptTable& table : ScriptGlobalTables()) {
        // A table may be reachable under several globals, and each of them must have all the
        // functions.
        for (const std::string_view global : table.globals) {
            for (const ScriptFunction& function : table.functions) {
                EXPECT_EQ(Eval(fmt::format("return type({}.{})", global, function.name)), "function")
                    << global << "." << function.name;
            }
        }
    }
}

}  // namespace
}  // namespace vorn
