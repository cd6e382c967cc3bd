/*
 * Checks that docs/scripting.md holds, for each registered type under "Engine.", the exact table
 * row that RowOf builds from it. Reordered members therefore count as missing, while surplus rows
 * go unnoticed.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/types/type.h"
#include "binding/lua_binder.h"
#include "support/project_files.h"

namespace vorn {
namespace {

constexpr std::string_view kModule = "Engine.";

// A static function Make and a property power give ".Make() power" in the last column. The name
// must start with kModule, which is cut off; the caller tests that first.
std::string RowOf(const Type& type) {
    std::vector<std::string> members;
    for (const Type::EnumValue& value : type.EnumValues()) members.push_back("." + value.name);
    for (const Member& member : type.Members()) {
        if (!member.scripted || member.name.starts_with("__") || member.name.starts_with('.')) continue;
        members.push_back((member.isStatic ? "." : "") + member.name +
                          (member.sort == Member::Sort::Function ? "()" : ""));
    }
    // A base outside the module leaves its column empty.
    const bool hasBase = type.Base() && type.Base()->Name().starts_with(kModule);
    return fmt::format("| `{}` | {} | {} |\n", type.Name().substr(kModule.size()),
                       hasBase ? type.Base()->ShortName() : "", fmt::join(members, " "));
}

TEST(ScriptingGuide, ListsEveryMemberOfTheEngineModule) {
    const std::string guide = ReadFile(ProjectFile("docs/scripting.md"));
    std::string missing;
    for (const Type* type : LuaBinder::RegisteredClasses()) {
        if (type->Name().starts_with(kModule) && guide.find(RowOf(*type)) == std::string::npos) {
            missing += RowOf(*type);
        }
    }
    EXPECT_TRUE(missing.empty()) << "docs/scripting.md needs these rows:\n" << missing;
}

}  // namespace
}  // namespace vorn
