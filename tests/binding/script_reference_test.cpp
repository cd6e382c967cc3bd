#include "binding/script_reference.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include "base/files.h"
#include "base/text.h"
#include "base/types/type.h"
#include "binding/lua_binder.h"
#include "support/project_files.h"

namespace vorn {
namespace {

constexpr std::string_view kRefresh = "build/bin/vorn-reference writes them anew";

bool IsShown(const Member& member) {
    return member.scripted && !member.name.starts_with("__") && !member.name.starts_with('.');
}

// How the page writes the member: ":Flash(", ".Find(", "value`: ", ".count`: ".
std::string PageMark(const Member& member) {
    const std::string_view scope = member.isStatic ? "." : member.sort == Member::Sort::Function ? ":" : "";
    return fmt::format("`{}{}{}", scope, member.name, member.sort == Member::Sort::Function ? "(" : "`");
}

// The class's part of the page, from its heading to the next.
std::string SectionOf(const std::string& page, const Type& type) {
    const std::size_t start = page.find(fmt::format("\n### `{}`\n", type.Name()));
    if (start == std::string::npos) return {};
    return page.substr(start, page.find("\n### ", start + 1) - start);
}

// The line under the heading, without what the page says of every class of a kind.
std::string PurposeIn(const std::string& section) {
    const std::vector<std::string> lines = Split(section, '\n');
    std::string about = lines.size() > 3 ? lines[3] : "";
    for (const std::string_view kind :
         {"An enum. ", "A static library. ", "A record, copied when passed. "}) {
        if (about.starts_with(kind)) about.erase(0, kind.size());
    }
    if (about.starts_with("Derives from `")) about.erase(0, about.find("`. ") + 3);
    return about.starts_with("- ") ? "" : about;
}

class ScriptReferenceFiles : public testing::Test {
protected:
    const ScriptReference reference{ProjectFile("")};
    const std::string page = ReadFile(ProjectFile("docs/reference.md"));
    const std::string annotations = ReadFile(ProjectFile("docs/reference.lua"));
};

TEST_F(ScriptReferenceFiles, AreInStepWithTheDescriptions) {
    EXPECT_TRUE(page == reference.Page()) << "docs/reference.md is out of step; " << kRefresh;
    EXPECT_TRUE(annotations == reference.Annotations()) << "docs/reference.lua is out of step; " << kRefresh;
}

TEST_F(ScriptReferenceFiles, GiveTheNamesOfParametersWhereTheDescriptionHasThem) {
    EXPECT_NE(page.find("- `:Connect(string ip, ushort port)`: int\n"), std::string::npos);
    EXPECT_NE(page.find("- `:SetSizeAlong(int, float)`\n"), std::string::npos) << "a member without names";
    EXPECT_NE(
        annotations.find("---@field Connect fun(self: NetManager, ip: string, port: integer): integer\n"),
        std::string::npos);
}

TEST_F(ScriptReferenceFiles, ThePageListsEveryRegisteredClassWithItsMembersAndWhatItIsFor) {
    for (const Type* type : LuaBinder::RegisteredClasses()) {
        const std::string section = SectionOf(page, *type);
        ASSERT_FALSE(section.empty()) << type->Name() << " has no heading";
        if (!type->SourceFile().empty()) {
            EXPECT_NE(PurposeIn(section), "") << type->Name() << " says not what it is for";
        }
        for (const Type::EnumValue& value : type->EnumValues()) {
            EXPECT_NE(section.find(fmt::format("`.{}` = {}", value.name, value.value)), std::string::npos)
                << type->Name() << "." << value.name;
        }
        for (const Member& member : type->Members()) {
            if (IsShown(member) || member.stored) {
                EXPECT_NE(section.find(PageMark(member)), std::string::npos)
                    << type->Name() << "." << member.name;
            }
        }
    }
}

// A plain Lua state, with nothing of the engine's in it.
struct PlainLua {
    PlainLua() { luaL_openlibs(state.get()); }

    // Whether the dotted path leads to a table.
    bool IsTable(std::string_view path) {
        lua_State* L = state.get();
        lua_pushvalue(L, LUA_GLOBALSINDEX);
        for (const std::string& key : Split(path, '.')) {
            if (!lua_istable(L, -1)) break;
            lua_getfield(L, -1, key.c_str());
            lua_remove(L, -2);
        }
        const bool found = lua_istable(L, -1);
        lua_pop(L, 1);
        return found;
    }

    const std::unique_ptr<lua_State, decltype(&lua_close)> state{luaL_newstate(), &lua_close};
};

TEST_F(ScriptReferenceFiles, TheAnnotationsLoadAsPlainLuaAndAnnotateEveryRegisteredClass) {
    PlainLua lua;
    lua_State* L = lua.state.get();
    ASSERT_EQ(luaL_loadbuffer(L, annotations.data(), annotations.size(), "=reference.lua"), 0)
        << lua_tostring(L, -1);
    ASSERT_EQ(lua_pcall(L, 0, 0, 0), 0) << lua_tostring(L, -1);

    for (const Type* type : LuaBinder::RegisteredClasses()) {
        EXPECT_TRUE(lua.IsTable(type->Name())) << type->Name();
        std::size_t start = annotations.find(fmt::format("---@class {}\n", type->Name()));
        if (start == std::string::npos) start = annotations.find(fmt::format("---@class {} :", type->Name()));
        ASSERT_NE(start, std::string::npos) << type->Name();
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

}  // namespace
}  // namespace vorn
