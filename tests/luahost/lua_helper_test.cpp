/*
 * Calls the Lua helper from scripts and from C++: tweens, the memory report, the on-screen console
 * and tagged timers. The fixture launches a script with one object named thing, which the tests
 * move or hang timers on, and results are read after stepping frames. One test stands outside the
 * fixture because it needs a world in which nothing has been launched.
 */
#include "luahost/lua_helper.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "scene/scene_manager.h"
#include "support/game_world.h"
#include "support/test_screen.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Locator : public testing::Test, public GameWorld {
protected:
    Locator() {
        LaunchScript("thing = Engine.SceneObject('thing'); V = Engine.Vector3");
        log.Clear();
    }

    // The object is looked up by name on each call and the result is dereferenced at once, so
    // thing must still be in the scene.
    static Transform& Thing() { return SceneManager::Find("thing")->GetTransform(); }
};

TEST(LocatorBeforeStartUp, GivesNothingAndSaysSoForTheState) {
    const TestWorld world;
    // The first call gives nothing, so the second is evaluated too. Together they log a single
    // error.
    EXPECT_FALSE(LuaHelper::GetLuaState() || LuaHelper::GetResManager());
    EXPECT_THAT(world.log.Errors(), ElementsAre(HasSubstr("LuaManager has not inited!")));
}

TEST_F(Locator, ASequencePlaysItsStepsInOrderAndCompletesOnce) {
    Eval(R"(LuaHelper.SeqTween(thing.transform, {
                {ID = 'Move', to = V(4, 0, 0), duration = '1', ease = 'Linear', complete = function() print('moved') end},
                {ID = 'Func'},
                {ID = 'Delay', duration = 0.5},
                {ID = 'Scale', to = V(3, 3, 3), duration = 1, ease = 'Linear'},
            }, function() print('done') end))");
    // The move takes second 0 to 1, the empty Func no time, the delay 1 to 1.5 and the scale 1.5
    // to 2.5. Half a second in, x is halfway to 4. The duration '1' is a string and is accepted as
    // a number.
    StepSeconds(0.5f);
    EXPECT_NEAR(Thing().Position().x, 2, 1e-3);
    StepSeconds(0.9f);
    // At 1.4 s the move is finished and the delay still runs, so the scale has not left 1. At 2.0
    // s it is halfway from 1 to 3.
    EXPECT_EQ(std::pair(Thing().Position().x, Thing().LocalScale().x), std::pair(4.0f, 1.0f));
    StepSeconds(0.6f);
    EXPECT_NEAR(Thing().LocalScale().x, 2, 1e-3);
    StepSeconds(2);
    EXPECT_THAT(log.Lines(), ElementsAre("moved", "done"));
}

TEST_F(Locator, ABadDescriptionIsALuaErrorAndStartsNothing) {
    for (const char* fields :
         {"to = 1, duration = 1", "to = V.one, duration = 'soon'",
          "to = V.one, duration = 1, ease = 'Wobbly'", "to = V.one, duration = 1, islocal = 1"}) {
        // The first step is valid and would move the object up, so the whole list must be checked
        // before any step starts. Doubled braces are how fmt writes a single one.
        const std::string steps =
            fmt::format("{{{{ID = 'Move', to = V.up, duration = 1}}, {{ID = 'Move', {}}}}}", fields);
        EXPECT_NE(ErrorOf(fmt::format("LuaHelper.SeqTween(thing.transform, {}, nil)", steps)), "") << fields;
        EXPECT_NE(ErrorOf(fmt::format("LuaHelper.SelTween(thing.transform, {})", steps)), "") << fields;
    }
    Step(5);
    EXPECT_EQ(Thing().Position(), Vector3());
}

TEST_F(Locator, TheMemoryReportListsTexturesFromOneHundredAndOneKibibytes) {
    const Ref<Texture2D> large = New<Texture2D>(256, 256), small = New<Texture2D>(8, 8);
    large->SetName("large");
    small->SetName("small");
    LuaHelper::DumpMemory(folder / "report");
    const std::string report = ReadFile(folder / "report");
    // The size is in whole kibibytes, rounded down by the integer division. The blank line
    // straight after it shows that no other texture is listed below.
    EXPECT_THAT(report, HasSubstr(fmt::format("  Texture\nlarge,{}kb\n\n<=", large->MemorySize() / 1024)));
    EXPECT_THAT(report, Not(HasSubstr("small")));
}

TEST_F(Locator, TheDebugConsoleShowsTheLog) {
    const TestScreen screen(200, 100);
    // The frames are stepped before counting, so the console has been drawn or taken away by then.
    const auto brightPixels = [&] {
        Step(2);
        return screen.CountPixels({0, 0, 200, 100}, [](Color32 pixel) { return pixel.r > 128; });
    };
    Eval("LuaHelper.SetDebugConsole(true); print('WWWW')");
    EXPECT_GT(brightPixels(), 20);
    Eval("LuaHelper.SetDebugConsole(false)");
    EXPECT_EQ(brightPixels(), 0);
}

TEST_F(Locator, TimersKeepToTheirLimitTheirTagAndTheirSlots) {
    Eval(R"(timer = thing:AddComponent(typeof(LuaTimer))
            function say(text) return function() print(text) end end
            timer:Add('once', 0.09, say('once'), 1))");
    Step(7);
    // It takes the slot that 'once' has left, and that tag must not stop it.
    Eval("timer:Add('other', 0.09, say('other'), 2); timer:Remove('once')");
    Step(20);
    EXPECT_THAT(log.Lines(), ElementsAre("once", "other", "other"));

    // One warning for 121 timers means that the 100 slots named in the message and the 20 added
    // ones were filled, and only the last timer found no room.
    Eval("timer:Expand(20); for tag = 1, 121 do timer:Add(tag, 1, print, 0) end");
    EXPECT_THAT(log.Warnings(), ElementsAre("timer count overflow! capacity: 100"));

    log.Clear();
    // Both timers have the same interval and so fall due together. The first destroys the
    // component while its timers are being run, and the second must not fire after that.
    Eval(R"(other = thing:AddComponent(typeof(LuaTimer))
            other:Add('first', 0.09, function() print('destroys'); Engine.Object.DestroyNow(other) end, 0)
            other:Add('second', 0.09, say('second'), 0))");
    Step(10);
    EXPECT_THAT(log.Lines(), ElementsAre("destroys")) << "its timers go with it";
}

}  // namespace
}  // namespace vorn
