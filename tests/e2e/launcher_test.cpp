/*
 * Runs the built client without a display on a package packed from one Lua script, then checks its
 * exit status, its two output streams and its log file. The fixture writes the package and starts
 * the program; a test must wait for the program to end before it compares the log, which another
 * process writes.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "support/packed_source.h"
#include "support/program.h"

namespace vorn {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

class LaunchedProgram : public testing::Test {
protected:
    Program Start(std::string script) const {
        const std::string package =
            folder.Write("app.zip", PackWithScript({{"Lua/main.lua", script}}).application);
        return Program(Program::Built("vorn"), {package, "--scene", "Launcher", "--headless", "--fixed-step",
                                                "--frames", "10", "--data", folder / "data"});
    }

    // Outlives the Program of a test, which is a local of the test body, so the package and the
    // data stay in place until the client is gone.
    TemporaryFolder folder;
};

TEST_F(LaunchedProgram, RunsTheScriptsUntilTheyCloseTheirStateAndKeepsTheirLog) {
    Program vorn = Start(R"(
        function main()
            print("main")
            UpdateBeat:Add(function() print("beat") LuaManager.Instance:Close() end)
        end
        function OnInit(results) print("OnInit " .. results) end
        function OnApplicationLaunched() print("launched") EngineLog.Warning("m", "t") end)");
    EXPECT_EQ(vorn.Wait(), 0) << vorn.Errors();
    // One beat, although ten frames are asked for: the callback closes the state on its first
    // call, and a second beat would break the ending.
    EXPECT_THAT(vorn.Output(), EndsWith("main\nOnInit {}\nlaunched\nbeat\n"));
    EXPECT_EQ(vorn.Errors(), "[m][Warning] t\n");
    // The same line as on the error stream, here behind a prefix of digits, colons, dots, spaces
    // and dashes.
    EXPECT_THAT(ReadFile(folder / "data/Vorn3/Logs/000001.log"),
                MatchesRegex("[0-9:. -]+\\[m\\]\\[Warning\\] t\n"));
}

TEST_F(LaunchedProgram, ShowsWhereASyntaxErrorIsAndFails) {
    Program vorn = Start("function main()\n  local = 1\nend");
    EXPECT_EQ(vorn.Wait(), 1);
    const auto showsIt = AllOf(HasSubstr("main.lua:2:"), HasSubstr("stack traceback"));
    EXPECT_THAT(vorn.Errors(), showsIt);
    EXPECT_THAT(ReadFile(folder / "data/Vorn3/Logs/000001.log"), showsIt);
}

}  // namespace
}  // namespace vorn
