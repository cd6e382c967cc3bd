#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "base/files.h"
#include "support/project_files.h"

namespace vorn {
namespace {

// For each folder of src/, the folders above it that its sources call.
using Calls = std::map<std::string, std::set<std::string>>;

// The names in backticks or between spaces, after each match of the pattern's first group.
Calls Collect(const std::string& text, const std::regex& pattern, const std::regex& name) {
    Calls calls;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        const std::string names = (*match)[2];
        for (std::sregex_iterator found(names.begin(), names.end(), name); found != end; ++found) {
            calls[(*match)[1]].insert((*found)[1]);
        }
    }
    return calls;
}

// As src/CMakeLists.txt lets the build check them: "vorn_framework_folder(net ON core CALLS luahost)".
Calls CallsOfTheBuild() {
    return Collect(ReadFile(ProjectFile("src/CMakeLists.txt")),
                   std::regex(R"(vorn_framework_folder\((\w+)[^)]* CALLS ([^)]*)\))"),
                   std::regex(R"((\w+))"));
}

// As docs/architecture.md lists them: "- `net` to `luahost`: the network manager ...".
Calls CallsOfTheDocument() {
    return Collect(ReadFile(ProjectFile("docs/architecture.md")), std::regex(R"(\n- `(\w+)` to ([^:]*):)"),
                   std::regex("`(\\w+)`"));
}

TEST(Architecture, TheDocumentListsEveryCallThatGoesUp) {
    const Calls build = CallsOfTheBuild();
    EXPECT_THAT(build, testing::Contains(testing::Key("core")));
    EXPECT_EQ(CallsOfTheDocument(), build)
        << "docs/architecture.md lists other calls than src/CMakeLists.txt";
}

}  // namespace
}  // namespace vorn
