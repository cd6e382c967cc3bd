/*
 * Runs Lua chunks against a small engine world to check that engine events and callback parameters
 * work with Lua functions in both directions. A test attaches a function from Lua, triggers the
 * engine side from C++ or Lua, advances frames with Step and compares what the functions printed
 * with the recorded log. The frame boundary matters in several tests: log lines, the memory
 * warning and camera captures are delivered by Step and not by the call that caused them. The
 * later tests turn to the callback types themselves: how arguments and results convert, which
 * types the factory creates, and what the constructors refuse.
 */
#include <gmock/gmock.h>

#include <thread>

#include "base/settings.h"
#include "binding/callback_types.h"
#include "binding/delegate_factory.h"
#include "graphics/camera.h"
#include "graphics/render_texture.h"
#include "host/application.h"
#include "playables/director.h"
#include "support/script_world.h"
#include "support/test_screen.h"
#include "timeline/animator_playable_command.h"
#include "uikit/layout/layout.h"
#include "uikit/layout/layout_element.h"
#include "uikit/layout/layout_groups.h"
#include "uikit/rect_transform.h"
#include "video/video_player.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CallbackHooks : public testing::Test, public ScriptWorld {
protected:
    // The callback that the constructor makes of the function.
    template <class Callback>
    Callback Made(std::string_view constructor, std::string_view function) {
        // Both arguments are pasted into the chunk as source text, so they must be valid Lua
        // expressions: Base.Action_LuaByteBuffer and print give "return
        // Base.Action_LuaByteBuffer(print)".
        return Eval(fmt::format("return {}({})", constructor, function)).As<Callback>();
    }
};

TEST_F(CallbackHooks, ALineLoggedOnAnotherThreadReachesTheHandlersOnceOnTheMainThread) {
    // What setting up logged has been handed over to no one.
    Step();
    Eval(R"(heard = 0
            Engine.Application.logReceived = Engine.Application.logReceived + function(condition, trace, kind)
                heard = heard + 1
                -- Lines that a handler logs are not handed back to it.
                print('heard ' .. condition .. ' as ' .. tostring(kind))
            end)");
    // Joining first means that both lines are already logged when heard is read, so a zero there
    // shows that delivery waits for a frame, not that the thread was late.
    std::thread([] {
        Log::Info("first from a thread");
        Log::Error("second from a thread");
    }).join();
    // Only the main thread runs the handlers, between frames.
    EXPECT_EQ(Eval("return heard"), Box(0));
    Step();
    EXPECT_EQ(Eval("return heard"), Box(2));
    EXPECT_THAT(log.Lines(), testing::IsSupersetOf({"heard first from a thread as Log",
                                                    "heard second from a thread as Error"}));
    // The handler has printed two lines of its own. Were they handed back to it, heard would pass
    // 2 in these further frames.
    Step(3);
    EXPECT_EQ(Eval("return heard"), Box(2));

    // The main thread's own lines come in the order written, also those of a handler that fails.
    Eval(R"(Engine.Application.logReceived = Engine.Application.logReceived + function() error('broken') end
            print('one') print('two'))");
    // Drops only the record of 'one' and 'two'. They still wait for the handlers, which the next
    // Step runs.
    log.Clear();
    Step();
    EXPECT_THAT(log.Lines(), ElementsAre("heard one as Log", "heard two as Log"));
    // Two earlier lines and two new ones: the second handler's error on 'one' does not keep the
    // first handler from hearing 'two'.
    EXPECT_EQ(Eval("return heard"), Box(4));
    // One error for each delivered line, so a handler that fails stays attached.
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("broken"), HasSubstr("broken")));
}

TEST_F(CallbackHooks, TheSimulatedPhoneWarnsOfLowMemoryAndAnswersTheAdvertisingIdentifier) {
    log.Clear();
    Eval(
        R"(Engine.Application.memoryWarning = Engine.Application.memoryWarning + function() print('memory low') end
            Engine.Phone.Simulation.SendMemoryWarning())");
    EXPECT_THAT(log.Lines(), IsEmpty());
    Step();
    EXPECT_THAT(log.Lines(), ElementsAre("memory low"));

    // Asks once under the given outcome and gives what the call returned together with what the
    // callback printed by the end of one frame. The override stays in force until the next call
    // replaces it.
    const auto answers = [&](std::string_view outcome) {
        Settings::Override("phone.advertising", std::string(outcome));
        log.Clear();
        const Variant asked = Eval(R"(return Engine.Application.AskAdvertisingId(
            Engine.Application.AdvertisingIdHandler(function(id, tracking, failure)
                print(id, tracking, failure) end)))");
        Step();
        return std::pair(asked, log.Lines());
    };
    const std::string id = Settings::Text("phone.advertising_id");
    // Lua's print puts a tab between its arguments, so an empty failure text still leaves a tab at
    // the end.
    EXPECT_EQ(answers("success"), std::pair(Box(true), std::vector{id + "\ttrue\t"}));
    EXPECT_EQ(answers("cancel"), std::pair(Box(true), std::vector{id + "\tfalse\t"}));
    EXPECT_EQ(answers("failure"),
              std::pair(Box(true),
                        std::vector<std::string>{"\tfalse\tthe advertising identifier is not available"}));
    // Here the call itself returns false and the callback is not run at all, unlike a failure,
    // which returns true and then reports through the callback.
    EXPECT_EQ(answers("absent"), std::pair(Box(false), std::vector<std::string>{}));
}

TEST_F(CallbackHooks, CamerasRaiseTheirEventsAroundEachDrawAndHandBackWhatTheyCapture) {
    const TestScreen screen(64, 32);
    const Ref<Camera> camera = SceneObject::Create("eye")->AddComponent<Camera>();
    camera->backgroundColor = {0, 0, 1, 1};
    SetGlobal("camera", camera);
    Eval(R"(for _, event in ipairs {'beforeCulling', 'beforeRendering', 'afterRendering'} do
                Engine.Camera[event] = Engine.Camera[event] + function(seen) print(event, seen.name) end
            end
            camera:Capture(function(picture) shot = picture print('captured', picture.width, picture.height) end))");
    Step();
    // The camera is drawn twice in this one step while a capture is pending, and the picture is
    // handed over after the second round of events. Its size is that of the test screen.
    EXPECT_THAT(log.Lines(), ElementsAre("beforeCulling\teye", "beforeRendering\teye", "afterRendering\teye",
                                         "beforeCulling\teye", "beforeRendering\teye", "afterRendering\teye",
                                         "captured\t64\t32"));
    const Ref<RenderTexture> shot = Eval("return shot").As<Ref<RenderTexture>>();
    ASSERT_TRUE(shot);
    EXPECT_PRED3(IsNear, shot->Read({10, 10, 1, 1}).at(0), (Color32{0, 0, 255, 255}), 2);
    EXPECT_THAT(ErrorOf("camera:Capture(nil)"), HasSubstr("needs a callback"));

    // A camera that is gone by then captures nothing.
    log.Clear();
    Eval("camera:Capture(function(picture) print('captured', picture) end)");
    // Destroyed between the request and the frame that would serve it. The callback still runs,
    // with nil, so a script that waits for the picture gets an answer.
    camera->GetSceneObject().DestroyNow();
    Step();
    EXPECT_THAT(log.Lines(), ElementsAre("captured\tnil"));
}

TEST_F(CallbackHooks, ALayoutRebuildSaysWhichRectanglesItDroveAndLayoutPropertiesAskEverySource) {
    const Ref<RectTransform> group = RectTransform::Create("group");
    group->GetSceneObject().AddComponent<VerticalLayoutGroup>();
    const Ref<RectTransform> first =
        RectTransform::Create("first", Ref<SceneObject>(&group->GetSceneObject()));
    const Ref<RectTransform> second =
        RectTransform::Create("second", Ref<SceneObject>(&group->GetSceneObject()));
    const Ref<LayoutElement> element = second->GetSceneObject().AddComponent<LayoutElement>();
    element->preferredHeight = 40;
    element->layoutPriority = 2;
    SetGlobal("second", second);
    Eval(R"(Engine.RectTransform.layoutApplied = Engine.RectTransform.layoutApplied +
                function(rect) print('driven', rect.name) end)");
    Layout::RebuildNow(*group);
    // Only the children are reported, in their order under the group, and without a Step. The
    // group itself is not among them.
    EXPECT_THAT(log.Lines(), ElementsAre("driven\tfirst", "driven\tsecond"));

    // The function is asked about the sources on the rectangle; the layout element's 40 wins over
    // the default of 7. Below, a negative answer counts as no opinion.
    EXPECT_EQ(
        Eval("return Engine.UI.Layout.LayoutValueOf(second, function(e) return e.preferredHeight end, 7)"),
        Box(40.0f));
    // No source with an opinion gives the default.
    EXPECT_EQ(Eval("return Engine.UI.Layout.LayoutValueOf(second, function() return -1 end, 7)"), Box(7.0f));
    EXPECT_THAT(ErrorOf("Engine.UI.Layout.LayoutValueOf(second, function() return 'tall' end, 7)"),
                HasSubstr("expected from the callback"));
}

TEST_F(CallbackHooks, ADirectorTellsOfPlayingPausingAndStopping) {
    const Ref<Director> director = SceneObject::Create("show")->AddComponent<Director>();
    // With this off, the only playing that the handlers can hear of is the call to Play below.
    director->SetPlayOnStart(false);
    director->SetTimeline(New<Timeline>());
    SetGlobal("director", director);
    // The table given as the constructor's second argument comes back as the function's first,
    // ahead of the event's own argument, which is how self.tag is found.
    Eval(R"(for _, event in ipairs {'onPlay', 'onPause', 'onStop'} do
                director[event] = director[event] + Base.Action_Engine_Playables_Director(function(self, seen)
                    print(self.tag, event, seen.name) end, {tag = 'heard'})
            end)");
    // Five calls give three lines, since pausing while paused and stopping while stopped raise
    // nothing.
    director->Play();
    director->Pause();
    director->Pause();
    director->Stop();
    director->Stop();
    EXPECT_THAT(log.Lines(),
                ElementsAre("heard\tonPlay\tshow", "heard\tonPause\tshow", "heard\tonStop\tshow"));
}

// Each new callback type, invoked as the engine invokes it, hands its arguments over by their kinds.
TEST_F(CallbackHooks, EachCallbackTypeHandsItsArgumentsOverByTheirKinds) {
    const Ref<SceneObject> object = SceneObject::Create("thing");
    const Ref<Camera> camera = object->AddComponent<Camera>();
    const Ref<RectTransform> rect = RectTransform::Create("rect");
    // Counts with select('#', ...) because a plain table length could lose nil arguments. One nil
    // prints "nil=nil" and returns 1; no arguments print an empty line.
    const auto kinds =
        "function(...) local t = {} for i = 1, select('#', ...) do local v = select(i, ...) "
        "t[i] = type(v) .. '=' .. tostring(v) end print(table.concat(t, ' ')) return #t end";

    Made<Action<Ref<RenderTexture>>>("Base.Action_Engine_RenderTexture", kinds)(nullptr);
    Made<Camera::DrawHandler>("Engine.Camera.DrawHandler", "function(c) print(c.name) end")(camera);
    Made<Application::LogLineHandler>("Engine.Application.LogLineHandler", "print")("line", "at here",
                                                                                    LogType::Warning);
    Made<Application::MemoryWarningHandler>("Engine.Application.MemoryWarningHandler", kinds)();
    Made<RectTransform::LayoutAppliedHandler>("Engine.RectTransform.LayoutAppliedHandler",
                                              "function(r) print(r.name) end")(rect);
    EXPECT_EQ(Made<Layout::LayoutProperty>("Base.Func_Engine_UI_Widget_float", kinds)(nullptr), 1);
    // Bytes are not text: a zero and a byte that is no UTF-8 go through as they are.
    Made<Action<LuaByteBuffer>>(
        "Base.Action_LuaByteBuffer",
        "function(bytes) print(#bytes, bytes:byte(1, -1)) end")({std::string("a\0\xff", 3)});
    // The other direction. Lua's \254 is decimal, which is 0xfe, and the explicit length of 3
    // keeps the C++ string from ending at the zero.
    EXPECT_EQ(Eval("return 'b\\0\\254'").As<LuaByteBuffer>().bytes, std::string("b\0\xfe", 3));
    const Ref<AnimatorPlayableCommand> command = New<AnimatorPlayableCommand>();
    command->paramName = "jump";
    EXPECT_TRUE(Made<Predicate<Ref<AnimatorPlayableCommand>>>(
        "Base.Predicate_GameApp_Timeline_AnimatorPlayableCommand",
        "function(c) return c.paramName == 'jump' end")(command));
    // The fraction is cut off, not rounded: 2.9 becomes 2.
    EXPECT_EQ(Made<Comparison<Ref<AnimatorPlayableCommand>>>(
                  "Base.Comparison_GameApp_Timeline_AnimatorPlayableCommand",
                  "function(a, b) return 2.9 end")(command, command),
              2);
    // 2^40 does not fit 32 bits. It reaches Lua as a 64-bit cdata, whose text ends in LL.
    Made<VideoPlayer::FrameHandler>("Engine.Video.VideoPlayer.FrameHandler", kinds)(nullptr, 1LL << 40);
    EXPECT_THAT(log.Lines(), ElementsAre("nil=nil", "thing", "line\tat here\tWarning", "", "rect", "nil=nil",
                                         "3\t97\t0\t255", "nil=nil cdata=1099511627776LL"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(CallbackHooks, TheFactoryHoldsTheTableAndTakesTheOtherTypesThroughTheirTwins) {
    const std::vector<const Type*> types = CallbackTypes();
    // These asserts stop the test on a wrong size, which keeps types[index++] in range in the loop
    // below. A new callback type changes both numbers.
    ASSERT_EQ(types.size(), 95u);
    ASSERT_EQ(DelegateFactory::dict.Count(), 95);
    int index = 0;
    for (const auto& [type, creator] : DelegateFactory::dict) EXPECT_EQ(type, types[index++]);
    // Initialising again must neither add entries nor fail on those already there.
    DelegateFactory::Init();
    EXPECT_EQ(DelegateFactory::dict.Count(), 95);

    for (const CallbackAlias& alias : CallbackAliases()) {
        // An alias has no entry and no Lua table of its own; it is made as its twin, which works
        // only while both signatures agree.
        EXPECT_FALSE(DelegateFactory::dict.Contains(alias.type)) << alias.type->Name();
        EXPECT_EQ(alias.type->Signature(), alias.madeAs->Signature()) << alias.type->Name();
        EXPECT_EQ(Eval(fmt::format("return {} == nil", alias.type->Name())), Box(true)) << alias.type->Name();
    }
    // A listener of an integer event is made of a function, or is a callback of the table's type.
    Eval(R"(local event = Engine.Events.Event_int.New()
            event:AddListener(function(n) print('function', n) end)
            local made = Base.Action_int(function(n) print('made', n) end)
            event:AddListener(made)
            event:Invoke(3)
            event:RemoveListener(made)
            event:Invoke(4))");
    // The 4 reaches only the plain function, so removal finds the listener by the same callback
    // object that was added.
    EXPECT_THAT(log.Lines(), ElementsAre("function\t3", "made\t3", "function\t4"));
    EXPECT_THAT(ErrorOf("Engine.Events.Event_int.New():AddListener(Base.Action_string(print))"),
                HasSubstr("Listener_int"));
    EXPECT_THAT(
        [] { DelegateFactory::CreateDelegate(TypeOf<Action<double, double>>(), nullptr); },
        testing::ThrowsMessage<std::exception>(HasSubstr("Delegate Base.Action_double_double not register")));
}

TEST_F(CallbackHooks, EveryConstructorRefusesWrongArgumentsWithALuaError) {
    // Each entry is a whole argument list. In "nil, 5" and "print, 'self'" the first argument is
    // acceptable and the second is what must be refused.
    const std::string_view kWrong[] = {"",   "nil, 5",        "5",         "'text'",
                                       "{}", "print, 'self'", "io.stdout", "true"};
    for (const Type* type : CallbackTypes()) {
        for (const std::string_view arguments : kWrong) {
            const std::string chunk = fmt::format("{}({})", type->Name(), arguments);
            EXPECT_THAT(ErrorOf(chunk), testing::Not(IsEmpty())) << chunk;
        }
        // A lone nil is accepted, although nil followed by 5 is not.
        EXPECT_EQ(ErrorOf(fmt::format("{}(nil)", type->Name())), "") << type->Name();
        // The doubled braces come out as {}, and the surplus third argument is ignored.
        EXPECT_EQ(ErrorOf(fmt::format("{}(print, {{}}, 'more')", type->Name())), "") << type->Name();
    }
}

TEST_F(CallbackHooks, AClipInformationRecordReachesAScriptBeforeItsClassIsRequired) {
    const std::string error = ErrorOf(
        "local info = Engine.SceneObject('a'):AddComponent(typeof(Engine.Animator)):GetCurrentClipInfo(0)");
    EXPECT_THAT(error, HasSubstr("no layer 0"));
    // No chunk has required the class yet. The array is indexed from 0, and 0.25 is exact in a
    // float, so plain equality holds.
    SetGlobal("info", Box(std::vector{AnimatorClipInfo{nullptr, 0.25f}}));
    EXPECT_EQ(Eval("return info[0].weight"), Box(0.25f));
}

}  // namespace
}  // namespace vorn
