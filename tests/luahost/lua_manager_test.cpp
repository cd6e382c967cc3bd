/*
 * Starts the Lua state in several ways and checks where scripts are found, how functions are
 * called by name, and how a failed start or a closed state behaves. Most tests launch a game world
 * from a few script files, while those about failing starts go through FailuresOf, which gathers
 * the logged exceptions. The last two tests use the editor's own manager, whose state starts on
 * its first use, so files and settings must be in place before that.
 */
#include "luahost/lua_manager.h"

#include <gmock/gmock.h>

#include "core/app_const.h"
#include "core/game_manager.h"
#include "host/application.h"
#include "luahost/lua_loader.h"
#include "luahost/lua_manager_editor.h"
#include "support/game_world.h"

namespace vorn {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LuaHosting : public testing::Test, public GameWorld {
protected:
    // The exceptions of a launch that is to fail, each with its traceback.
    std::vector<std::string> FailuresOf(const Files& source) const {
        std::vector<std::string> failures;
        // The subscription has to stay in scope until the frames below have run, since the launch
        // reports its exceptions through the log.
        const auto subscription =
            Log::Subscribe([&](std::string_view message, std::string_view trace, LogType type) {
                if (type == LogType::Exception) failures.push_back(fmt::format("{}\n{}", message, trace));
            });
        Install(source);
        RunLauncher();
        Step(2);
        return failures;
    }
};

TEST_F(LuaHosting, AScriptIsTakenFromAppThenThirdPartyThenTheRoot) {
    Launch({{"Lua/main.lua", "function main() end"},
            {"Lua/app/a/b.lua", "return 'app'"},
            {"Lua/3rd/a/b.lua", "return '3rd'"},
            {"Lua/a/b.lua", "return 'root'"},
            {"Lua/3rd/C.lua", "return '3rd'"},
            {"Lua/c.lua", "return 'root'"},
            {"Lua/d.lua", "runs = (runs or 0) + 1 return 'root'"}});
    // The module a.b exists in all three places and app wins. C is taken from 3rd, and d is found
    // only in the root.
    EXPECT_EQ(Eval("return table.concat({require 'a.b', require 'C', require 'd'}, ' ')"), "app 3rd root");
    // The require above ran d.lua once and keeps its result. DoFile runs the file on each call,
    // with or without the extension, so the count reaches 3.
    EXPECT_EQ(
        Eval("LuaManager.Instance:DoFile('d.lua') LuaManager.Instance:DoFile('d') return runs").As<int>(), 3);
    EXPECT_THAT(ErrorOf("require 'e'"), HasSubstr("'e' not found"));

    log.Clear();
    // Listing a folder's scripts gives nil and one error unless directory loading is enabled.
    EXPECT_TRUE(Eval("return LuaManager.Instance.Loader:GetLuaFiles('a')").IsNil());
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("EnableLuaDirectoryLoad should be enabled")));
}

TEST_F(LuaHosting, TheNativeModulesNeedNoFile) {
    Launch();
    // Each module is paired with one member it must have, so a module that loads as an empty table
    // fails as well, and the assert names it. ErrorOf gives an empty string when the chunk raises
    // nothing.
    EXPECT_EQ(ErrorOf(R"(
        for name, member in pairs{pb = "encode", lpeg = "match", bit = "band", ["socket.core"] = "tcp",
                                  pack = "unpack", cjson = "decode", ["cjson.safe"] = "decode", ["mime.core"] = "b64"} do
            assert(require(name)[member], name)
        end)"),
              "");
}

TEST_F(LuaHosting, CallFunctionGivesEveryResultAndLogsAMissingFunctionEachTime) {
    LaunchScript("Maths = {Swap = function(a, b) return b, a end}");
    // Swap turns 'x', 'y' into two results, which come back as an array counted from 0, so the
    // text is "yx".
    EXPECT_EQ(Eval("local r = LuaManager.Instance:CallFunction('Maths.Swap', 'x', 'y') return r[0] .. r[1]"),
              "yx");
    log.Clear();
    // A missing function is a logged line and an empty result, not an exception. The second call
    // goes through the game manager and must log it again.
    EXPECT_FALSE(LuaManager::Instance()->CallFunction("Maths.None", {}));
    GameManager::Instance()->CallLuaFunction("Maths.None", "");
    EXPECT_THAT(log.Lines(),
                ElementsAre("Lua function Maths.None not exists", "Lua function Maths.None not exists"));
}

TEST_F(LuaHosting, ASyntaxErrorNamesItsFileAndLine) {
    EXPECT_THAT(FailuresOf({{"Lua/main.lua", "function main()\n  local = 1\nend"}}),
                ElementsAre(AllOf(HasSubstr("main.lua:2:"), HasSubstr("stack traceback"))));
}

TEST_F(LuaHosting, AnErrorInMainEndsTheStartUp) {
    EXPECT_THAT(FailuresOf({{"Lua/main.lua", R"(
                    function OnInit() reached = true end
                    function main() UpdateBeat:Add(OnInit) error("broken") end)"}}),
                ElementsAre(HasSubstr("broken")));
    // OnInit is both a start-up function and, by then, a listener of UpdateBeat. A nil here shows
    // that neither way reached it after main had failed, and that the state still answers.
    EXPECT_TRUE(Eval("return reached").IsNil());
}

TEST_F(LuaHosting, AMissingMainEndsTheStartUp) {
    // An empty script loads without error, so the failure comes from looking up main.
    EXPECT_THAT(FailuresOf({{"Lua/main.lua", ""}}), ElementsAre(HasSubstr("main")));
    EXPECT_THAT(log.Lines(), Contains("Lua function main not exists"));
}

TEST_F(LuaHosting, AScriptMayCloseTheStateThatItRunsIn) {
    // The script closes the state from inside a frame callback. The chunk must be able to finish:
    // State reads nil, and further calls to the manager raise errors that pcall can catch.
    LaunchScript(R"(
        StartCoroutine(function() while true do WaitForSeconds(0) end end)
        LateUpdateBeat:Add(function() print("late") end)
        UpdateBeat:Add(function()
            local manager = LuaManager.Instance
            manager:Close()
            print("goes on", manager.State, (pcall(manager.Close, manager)), (pcall(manager.LuaGC, manager)))
        end))");
    log.Clear();
    Step(3);
    // Three frames give one line. The coroutine, the late listener and the update listener itself
    // are not run again once the state is closed.
    EXPECT_THAT(log.Lines(), ElementsAre("goes on\tnil\tfalse\tfalse"));
    EXPECT_THAT(log.Errors(), IsEmpty());
    // With no state at all the call throws, unlike a function that is merely missing, which is
    // only logged.
    EXPECT_THROW(GameManager::Instance()->CallLuaFunction("main", ""), Error);

    // The same manager can be started again. The script then registers its listeners anew, and the
    // next frame brings the second "goes on".
    LuaManager::Instance()->InitStart();
    Step();
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("goes on")).Times(2));
}

TEST_F(LuaHosting, TheToolTwinHasAStateOfItsOwnAndCloses) {
    Install({{"Lua/main.lua",
              "function main() print('main', EngineLog) end function InitRequire() print('require') end"}});
    AppConst::Is64 = true;
    LuaManagerEditor& editor = LuaManagerEditor::Instance();
    // The first Instance() has already run main and then InitRequire. EngineLog is nil in this
    // state.
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("Register lua type"), "main\tnil", "require"));
    EXPECT_NE(editor.State(), lua);
    editor.Close();
    // Asking for the instance again after Close does not start a new state.
    EXPECT_FALSE(LuaManagerEditor::Instance().State());
}

TEST_F(LuaHosting, LooseScriptsServeWithoutThePackage) {
    folder.Write("app.zip/Lua/main.lua", "function main() print(require 'ui.view') end");
    folder.Write("app.zip/Lua/ui/view.lua", "return 'loose'");
    folder.Write("app.zip/Lua/ui/notes.txt", "");
    // Both settings come before the first Instance(), which runs main at once and so needs
    // view.lua to be found as a plain file.
    AppConst::LuaBundleMode = false;
    AppConst::LuaDebugMode = true;
    const Ref<LuaLoader> loader = LuaManagerEditor::Instance().Loader();
    EXPECT_THAT(log.Lines(), Contains("loose"));
    // The text file in the same folder is left out, and the path is given in full.
    EXPECT_THAT(loader->GetLuaFiles("ui").ToVector(),
                ElementsAre(Application::DataPath() + "/Lua/ui/view.lua"));
}

}  // namespace
}  // namespace vorn
