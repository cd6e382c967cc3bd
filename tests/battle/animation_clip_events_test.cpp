#include <gmock/gmock.h>

#include "battle/animator_event_register.h"
#include "support/game_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Two clips of 2.5 s; "Stand" has an event of its own at 1 s.
const Files kContent = {
    {"Lua/main.lua", R"(
        heard = {}
        Event = {Brocast = function(name, data)
            if name == "OnClipEvent" then name = name .. " " .. data.Name .. " " .. tostring(data.Type) end
            heard[#heard + 1] = name
        end}
        function main() end)"},
    {"Resources/Wave.anim", R"({"loop": true, "curves": [{"path": "", "component": "Transform",
        "property": "localPosition.x", "keys": [{"time": 0, "value": 0}, {"time": 2.5, "value": 1}]}]})"},
    {"Resources/Stand.anim", R"({"loop": true, "events": [{"time": 1, "functionName": "Dispatch",
        "stringParameter": "Stamp"}], "curves": [{"path": "", "component": "Transform",
        "property": "localPosition.y", "keys": [{"time": 0, "value": 0}, {"time": 2.5, "value": 1}]}]})"},
    {"Resources/Hero.controller", R"({"layers": [{"name": "Base", "states": [
        {"name": "Wave", "clip": "Resources/Wave.anim"}, {"name": "Stand", "clip": "Resources/Stand.anim"}]}]})"},
};

class ClipEvents : public testing::Test, public GameWorld {
protected:
    // The globals wave and stand are the same clip objects that Hero's controller plays, so an
    // event added through them reaches a model that is already playing. Keys counts from 0 to
    // Length - 1 because clip.events is indexed like an array, unlike the Lua tables calls and
    // heard, which start at 1.
    ClipEvents() {
        Launch(kContent);
        Eval(R"(
            manager = LuaHelper.GetAnimationEvent()
            wave = Engine.Resources.Load("Wave", typeof(Engine.AnimationClip))
            stand = Engine.Resources.Load("Stand", typeof(Engine.AnimationClip))
            function Hero(name)
                local hero = Engine.SceneObject.New(name)
                local animator = hero:AddComponent(typeof(Engine.Animator))
                animator.runtimeAnimatorController = Engine.Resources.Load("Hero", typeof(Engine.AnimatorController))
                return hero, animator
            end
            calls = {}
            function Note(p) calls[#calls + 1] = p end
            function Keys(clip)
                local keys = {}
                local events = clip.events
                for index = 0, events.Length - 1 do keys[#keys + 1] = events[index].intParameter end
                return table.concat(keys, " ")
            end)");
    }

    // The argument is pasted into the Lua source, so it can be any expression that gives a table.
    // An empty table gives an empty vector.
    std::vector<std::string> Strings(std::string_view table) const {
        std::vector<std::string> strings;
        const int count = Eval(fmt::format("return #{}", table)).As<int>();
        for (int index = 1; index <= count; ++index) {
            strings.push_back(Eval(fmt::format("return {}[{}]", table, index)).As<std::string>());
        }
        return strings;
    }
};

TEST_F(ClipEvents, AnEventAddedOnceFiresInOnePassOnly) {
    // The second callback is wrapped in a function of its own, because Note is already taken by
    // the first registration.
    Eval(R"(
        hero = Hero("hero")
        manager:AddEventOnce(hero, wave, Note, 1, "once")
        manager:AddEvent(hero, wave, function(p) Note(p) end, 2, "every", false)
        key = wave.events[0].intParameter)");
    // Above 2^24 a float no longer holds every integer, so a key of this size would be rounded if
    // it passed through one.
    EXPECT_GT(Eval("return key").As<double>(), 1 << 24);
    // In 5.1 s the clip crosses its 1 s mark at 1 and 3.5, and its 2 s mark at 2 and 4.5. The
    // one-time callback answers only the first of these, and its event has left the clip
    // afterwards, which is why a single event remains.
    StepSeconds(5.1f);
    EXPECT_THAT(Strings("calls"), ElementsAre("once", "every", "every"));
    EXPECT_EQ(Eval("return wave.events.Length").As<int>(), 1);

    // A function holds one registration: the same clip again is logged, another clip is an error.
    Eval(R"(manager:AddEvent(hero, wave, Note, 1, "again", false))");
    // The line before this one succeeds because the one-time registration freed Note when it
    // fired. Here Note is taken again, so the call is refused, and the message quotes the refused
    // call's time and parameter, not those of the standing one.
    Eval(R"(manager:AddEvent(hero, wave, Note, 2, "twice", false))");
    EXPECT_THAT(log.Errors(), ElementsAre("重复添加事件 clip = Wave time = 2 p = twice"));
    EXPECT_THAT(ErrorOf(R"(manager:AddEvent(hero, stand, Note, 1, "elsewhere", false))"),
                HasSubstr("same key"));
    EXPECT_THAT(ErrorOf("manager:AddEvent(hero, nil, Note, 1, 'x', false)"), HasSubstr("clip"));

    // Removed through the wrong clip, the registration goes and its event stays, firing nothing.
    Eval("manager:RemoveEvent(stand, Note)");
    EXPECT_NE(Eval("return Keys(wave)").As<std::string>(), "");
    Eval("calls = {}");
    // One whole loop, starting 0.1 s into the clip, crosses both marks. Note's silence therefore
    // comes from its missing registration and not from the clip stopping short.
    StepSeconds(2.5f);
    EXPECT_THAT(Strings("calls"), ElementsAre("every"));
}

TEST_F(ClipEvents, ACallbackThatRegistersAgainKeepsItsNewRegistration) {
    Eval(R"(
        hero = Hero("hero")
        function Again(p)
            Note(p)
            manager:AddEventOnce(hero, wave, Again, 1, "again")
        end
        manager:AddEventOnce(hero, wave, Again, 1, "first"))");
    // The 1 s mark is crossed at 1, 3.5 and 6 s. Were the used registration dropped after the
    // callback by looking up its function, the new one would go with it and the list would end at
    // "first". Nor may the event added at 1 s fire in the pass that is just crossing 1 s, or there
    // would be more entries.
    StepSeconds(2.5f * 3);
    EXPECT_THAT(Strings("calls"), ElementsAre("first", "again", "again"));
}

TEST_F(ClipEvents, TheRegisterBroadcastsStartAndEndAndKeepsAuthoredEvents) {
    // Templates place the register; scripts do not find its class by name.
    SetGlobal("registerType", Box(TypeOf<AnimatorEventRegister>()));
    Eval(R"(
        hero, animator = Hero("hero")
        register = hero:AddComponent(registerType)
        other = Hero("other")
        other:AddComponent(registerType))");
    EXPECT_THAT(Strings("heard"), ElementsAre("OnMainCharEnable", "OnMainCharEnable"));
    // One event at the start and one at the 2.5 s end make two. The second register finds them
    // there and adds no others.
    EXPECT_EQ(Eval("return wave.events.Length .. ' ' .. wave.events[1].time").As<std::string>(), "2 2.5");

    Eval("heard = {}");
    // Just past one loop, so the start is heard twice: at 0 and again when the clip wraps round.
    StepSeconds(2.55f);
    // The other model shares the clips, and its register gave them nothing, so it hears nothing of them.
    EXPECT_THAT(Strings("heard"),
                ElementsAre("OnClipEvent Wave Start", "OnClipEvent Wave End", "OnClipEvent Wave Start"));

    // What a script added after the enabling stays with the authored events; the adding gave the hero its
    // receiver.
    Eval(R"(
        manager:AddEvent(hero, wave, Note, 1, "kept", false)
        register.enabled = false
        animator:Play("Stand")
        heard = {})");
    // Disabling takes the register's start and end events off both clips. Wave keeps the script's
    // event and Stand its authored one. The script cleared heard after the disabling, so that
    // broadcast is not in the list checked below.
    EXPECT_EQ(Eval("return wave.events.Length .. ' ' .. stand.events.Length").As<std::string>(), "1 1");
    EXPECT_EQ(Eval("return wave.events[0].functionName").As<std::string>(), "AnimationEventHandler");
    StepSeconds(1.1f);
    EXPECT_THAT(Strings("heard"), ElementsAre("Stamp"));
}

TEST_F(ClipEvents, TheReceiverForwardsAuthoredEventsToLua) {
    // The events go straight onto the clip, past the manager, so the receiver is added by hand.
    // Brocast is replaced to join all its arguments, which shows exactly what each receiver method
    // passes on.
    Eval(R"(
        hero = Hero("hero")
        hero:AddComponent(typeof(AnimationEventReceiver))
        Event.Brocast = function(...) heard[#heard + 1] = table.concat({...}, " ") end
        function Add(time, method, number, text)
            local event = Engine.AnimationEvent.New()
            event.time, event.functionName, event.intParameter, event.stringParameter = time, method, number, text
            wave:AddEvent(event)
        end
        Add(0.5, "AnimationEventDirect", 7, "")
        Add(1, "AnimationEventDispatcher", 0, "Hit")
        Add(1.5, "Dispatch", 0, "Stamp")
        Add(2, "AnimationEventHandler", 12345, ""))");
    // All four marks are crossed, yet three broadcasts arrive: the handler's key 12345 belongs to
    // no registration and is dropped quietly. Dispatch sends its string as the event name itself,
    // while the dispatcher sends the string and the object's id as arguments.
    StepSeconds(2.1f);
    const std::string id = Eval("return tostring(hero:InstanceId())").As<std::string>();
    EXPECT_THAT(Strings("heard"),
                ElementsAre("OnClipEventDirect 7", "AnimationEventDispatcher Hit " + id, "Stamp"));
}

TEST_F(ClipEvents, WithoutAnAnimatorOnlyTheDisablingIsBroadcast) {
    // Templates place the register; scripts do not find its class by name.
    SetGlobal("registerType", Box(TypeOf<AnimatorEventRegister>()));
    Eval(R"(
        lone = Engine.SceneObject.New("lone"):AddComponent(registerType)
        lone.enabled = false
        data = AnimatorEventRegister.AnimatorClipEventData.New("Jump", AnimatorEventRegister.EventType.IntToEnum(2), wave))");
    // No OnMainCharEnable comes before it: without an animator the enabling stays silent.
    EXPECT_THAT(Strings("heard"), ElementsAre("OnMainCharDisable"));
    // The number 2 converts to the enum value that prints as End, so scripts can build the same
    // data that the register broadcasts.
    EXPECT_EQ(Eval("return data.Name .. tostring(data.Type) .. data.Clip.name").As<std::string>(),
              "JumpEndWave");
    EXPECT_EQ(Eval("return AnimationClipEventManager.DispatcherFunctionName").As<std::string>(),
              "AnimationEventDispatcher");
}

}  // namespace
}  // namespace vorn
