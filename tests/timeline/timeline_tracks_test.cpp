/*
 * Plays small timelines, written as JSON in kContent, against scene objects and checks what they
 * do to animators, scripts, materials and one another. A test usually adds a Director to an
 * object, binds its tracks, calls Play and then steps frames, reading the outcome from components
 * or from the Lua table that records messages. Bindings and references are set before Play, and
 * effects are read after a step, since frames carry the work forward. The event test instead goes
 * through the ScenePlayableManager singleton, which holds events until a playable with a matching
 * name registers.
 */
#include <gmock/gmock.h>

#include "content/resources.h"
#include "graphics/renderer.h"
#include "physics/collider.h"
#include "playables/tracks.h"
#include "support/game_world.h"
#include "support/test_input.h"
#include "timeline/command_state_behaviours.h"
#include "timeline/custom_tracks.h"
#include "timeline/playable_loader.h"
#include "timeline/scene_playables.h"
#include "timeline/shader_track.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A hero whose float "speed" and trigger "go" the timelines drive; "Wait" lasts 5 s and lists behaviours.
constexpr auto kController =
    R"({"parameters": [{"name": "speed", "type": "Float"}, {"name": "go", "type": "Trigger"},
    {"name": "count", "type": "Int"}],
  "layers": [{"name": "Base", "states": [
    {"name": "Wait", "clip": "Resources/Five.anim", "transitions": [{"destinationState": "Done", "duration": 0,
        "conditions": [{"mode": "If", "parameter": "go"}]}],
     "behaviours": [
        {"$type": "DoCommandOnTimeLave", "LaveTime": 2, "commandList": [{"paramName": "count", "type": "SetInteger", "valueInt1": 7}]},
        {"$type": "ReceiveCommandOnEnter", "InvokeOnReceive": false}]},
    {"name": "Done", "clip": "Resources/Five.anim"}]}]})";

// The launched world reads these entries as its files, so tests load them by short names such as
// "Hero" or "Cine". The Lua script replaces Event.Brocast with a recorder that adds one line of
// text per message to the global heard. In Cine, the key "line" stands both under exposes and
// under values, to show which of the two wins. Rise leaves out useStartValue, while Fade sets it,
// so the two start their tweens differently.
const Files kContent = {
    {"Lua/main.lua", R"(
        heard = {}
        Event = {Brocast = function(name, body)
            heard[#heard + 1] = name .. " who=" .. tostring(body.who and body.who.name) .. " line=" .. tostring(body.line)
        end}
        function main() end)"},
    {"Resources/Five.anim", R"({"loop": false, "curves": [{"path": "", "component": "Transform",
        "property": "localPosition.z", "keys": [[0, 0], [5, 0]]}]})"},
    {"Resources/Hero.controller", kController},
    {"Resources/Cine.timeline", R"({"tracks": [
        {"$type": "GameApp.Timeline.AnimatorPlayableTrack", "name": "Hero", "clips": [{"start": 0, "duration": 1,
          "asset": {"$type": "GameApp.Timeline.AnimatorPlayableAsset", "template": {"commandList": [
             {"paramName": "speed", "type": "SetFloat", "valueFloat1": 2},
             {"paramName": "", "type": "SetTrigger"},
             {"paramName": "count", "type": 5, "valueInt1": 9}]}}}]},
        {"$type": "GameApp.Timeline.MessagePlayableTrack", "name": "Talk", "clips": [{"start": 0.5, "duration": 1,
          "asset": {"$type": "GameApp.Timeline.MessagePlayableAsset", "messageName": "Said",
            "exposes": {"_list": [{"key": "who", "value": {"exposedName": "hero"}},
                                  {"key": "line", "value": {"exposedName": "hero"}}]},
            "values": {"m_strings": ["hello"], "wraps": [{"type": "String", "name": "line", "index": 0}]}}}]}]})"},
    {"Resources/Send.timeline", R"({"tracks": [
        {"$type": "GameApp.Timeline.CommandSenderPlayableTrack", "name": "Hero", "clips": [{"start": 0, "duration": 1,
          "asset": {"$type": "GameApp.Timeline.CommandSenderPlayableAsset",
                    "template": {"command": {"paramName": "go", "type": "SetTrigger"}}}}]}]})"},
    {"Resources/Act.timeline", R"({"tracks": [{"$type": "Engine.Timeline.ActivationTrack", "name": "A",
        "clips": [{"start": 0, "duration": 10}]}]})"},
    {"Resources/Two.timeline", R"({"tracks": [
        {"$type": "Engine.Timeline.ActivationTrack", "name": "A", "clips": [{"start": 0, "duration": 1, "displayName": "x"}]},
        {"$type": "Engine.Timeline.ActivationTrack", "name": "A", "clips": [{"start": 0, "duration": 1}]},
        {"$type": "GameApp.Timeline.MessagePlayableTrack", "name": "B", "clips": [{"start": 0, "duration": 1}]}]})"},
    {"Resources/Rise.timeline", R"({"tracks": [{"$type": "GameApp.Timeline.ShaderPlayableTrack", "name": "S",
        "clips": [{"start": 0, "duration": 2, "asset": {"$type": "GameApp.Timeline.ShaderPlayableAsset", "template": {
            "tweenCommands": [{"paramName": "_Progress", "type": "SetFloat", "valueFloat0": 0, "valueFloat1": 10}]}}}]}]})"},
    {"Resources/Fade.timeline", R"({"tracks": [{"$type": "GameApp.Timeline.ShaderPlayableTrack", "name": "S",
        "clips": [{"start": 0, "duration": 2, "asset": {"$type": "GameApp.Timeline.ShaderPlayableAsset", "template": {
            "MaterialToSet": [{"selected": true}, {"selected": false}, {"selected": true, "resetMaterial": true}],
            "commands": [{"paramName": "_Cutoff", "type": "SetFloat", "valueFloat1": 0.25}],
            "tweenCommands": [{"paramName": "_Progress", "type": "SetFloat", "useStartValue": true,
                               "valueFloat0": 0, "valueFloat1": 10}]}}}]}]})"},
};

// Inherits the game world, so test bodies call Step, StepSeconds and Eval directly and read the
// captured log. The constructor leaves every test with two bare objects, to which it adds the
// components it needs.
class Timelines : public testing::Test, public GameWorld {
protected:
    // The launch loads a scene of its own, so the objects come after it.
    Timelines() {
        Launch(kContent);
        stage = SceneObject::Create("stage");
        hero = SceneObject::Create("hero");
    }

    // Drains the record: it copies the Lua strings out in order of arrival, then empties the
    // table, so a second call returns just what was sent since the first. Lua arrays start at 1,
    // hence the loop from 1 through count.
    std::vector<std::string> Heard() const {
        std::vector<std::string> strings;
        const int count = Eval("return #heard").As<int>();
        for (int index = 1; index <= count; ++index) {
            strings.push_back(Eval(fmt::format("return heard[{}]", index)).As<std::string>());
        }
        Eval("heard = {}");
        return strings;
    }

    // The parameter hides the member of the same name, so this works for any object passed in,
    // such as "other" and "third" in the state test.
    Ref<Animator> Hero(const Ref<SceneObject>& hero) const {
        const Ref<Animator> animator = hero->AddComponent<Animator>();
        animator->SetController(Resources::Load<AnimatorController>("Hero"));
        return animator;
    }

    // Play-on-start is turned off so that playback begins at the test's own Play call, after it
    // has set bindings and references on the returned director.
    Ref<Director> Directing(const Ref<SceneObject>& object, std::string_view timeline) const {
        const Ref<Director> director = object->AddComponent<Director>();
        director->SetPlayOnStart(false);
        director->SetTimeline(Resources::Load<Timeline>(timeline));
        return director;
    }

    Ref<SceneObject> stage;
    Ref<SceneObject> hero;
};

TEST_F(Timelines, AnAnimatorClipRunsItsCommandsOnEachStartAndAMessageGoesOncePerBuild) {
    const Ref<Animator> animator = Hero(hero);
    const Ref<Director> director = Directing(stage, "Cine");
    // Two lookups are in play here. The animator track finds its object through the binding, while
    // the message clip finds "who" through the exposed name "hero", which SetReference fills.
    director->SetBinding(*director->GetTimeline()->Tracks()[0], hero);
    director->SetReference("hero", hero);
    director->Play();

    // 0.7 s is past the message clip's start at 0.5 and still inside the animator clip, which runs
    // from 0 to 1, so both have started and neither has ended.
    StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2)
        << "the command with no name and the one of type 5 do nothing";
    EXPECT_EQ(animator->GetInteger("count"), 0);
    EXPECT_THAT(Heard(), ElementsAre("Said who=hero line=hello"))
        << "a value overrides the expose of its name";

    // Resuming starts the animator clip again, but a message goes once for each build of the graph.
    animator->SetFloat("speed", 0);
    // The step between Pause and Play lets a frame pass while paused, so that the second Play is a
    // real resume.
    director->Pause();
    Step();
    director->Play();
    Step();
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2);
    EXPECT_THAT(Heard(), ElementsAre());

    // Stop followed by Play builds the graph afresh, unlike the pause above. Playback begins at 0
    // again, so another 0.7 s is needed to pass the message's start at 0.5.
    director->Stop();
    director->Play();
    StepSeconds(0.7f);
    EXPECT_THAT(Heard(), ElementsAre("Said who=hero line=hello"));
}

TEST_F(Timelines, ScriptsBuildCommandListsAndRunCommands) {
    // Names assigned without "local" are Lua globals and stay available to the later Eval calls;
    // animator and asset are read that way. The command list counts from 0, unlike a Lua table, so
    // list[0] is the command just added. DoCommand runs it on the animator at once, with no
    // director and no frame step.
    Eval(R"(
        hero = Engine.SceneObject.New("scripted")
        animator = hero:AddComponent(typeof(Engine.Animator))
        animator.runtimeAnimatorController = Engine.Resources.Load("Hero", typeof(Engine.AnimatorController))
        local Command = GameApp.Timeline.AnimatorPlayableCommand
        local command = Command.New()
        command.paramName, command.type, command.valueInt1 = "count", Command.CommandType.SetInteger, 4
        behaviour = GameApp.Timeline.AnimatorPlayableBehaviour.New()
        local list = behaviour.commandList
        list:Add(command)
        behaviour.Target = hero
        asset = GameApp.Timeline.AnimatorPlayableAsset.New()
        asset.template = behaviour
        list[0]:DoCommand(animator))");
    EXPECT_EQ(Eval("return animator:GetInteger('count')").As<int>(), 4);
    // The behaviour was stored in the asset after its list was filled, and reading it back through
    // the asset still finds the one command.
    EXPECT_EQ(Eval("return asset.template.commandList.Count").As<int>(), 1);
    EXPECT_EQ(Eval("return tostring(GameApp.Timeline.AnimatorPlayableCommand.CommandType.IntToEnum(10))")
                  .As<std::string>(),
              "PlayState");
}

TEST_F(Timelines, AnUnboundTrackKeepsItsClipsTargetAndAMissingAnimatorIsAdded) {
    const Ref<Director> director = Directing(stage, "Cine");
    // The target is written into the clip's asset itself, and the track is deliberately given no
    // binding. Playing must then leave this target alone and not clear it for want of a bound
    // object.
    const auto asset = director->GetTimeline()->Tracks()[0]->Clips()[0].asset.As<AnimatorPlayableAsset>();
    asset->Target = hero;
    director->Play();
    Step();
    // The hero starts without an Animator here, because this test does not call Hero(). Finding
    // one after a single step shows that the clip added it.
    const Ref<Animator> added = hero->GetComponent<Animator>();
    ASSERT_TRUE(added) << "the clip acts on the target it had";
    EXPECT_FALSE(added->Controller()) << "the editor's loader finds no controller";
}

TEST_F(Timelines, StatesRunCommandsAtTheirMomentAndAHeldCommandAtTheVisitsEnd) {
    const Ref<Animator> animator = Hero(hero);
    Step();
    // Wait lasts 5 s and its LaveTime is 2, so the command is due at 5 - 2 = 3 s into the state.
    // After 2.9 s count is still 0, and 0.2 s more, at about 3.1 s, has passed the moment and set
    // it to 7.
    StepSeconds(2.9f);
    EXPECT_EQ(animator->GetInteger("count"), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(animator->GetInteger("count"), 7) << "with 2 s left of 5";

    // The command that the timeline sends is held by the state that listens, and runs when it is left.
    const Ref<SceneObject> other = SceneObject::Create("other");
    const Ref<Animator> target = Hero(other);
    // Send holds one SetTrigger command for "go", bound to the other object. Run straight away, it
    // would move that object's animator from Wait to Done, which is how the test tells a held
    // command from one that ran.
    const Ref<Director> director = Directing(stage, "Send");
    director->SetBinding(*director->GetTimeline()->Tracks()[0], other);
    director->Play();
    Step(2);
    EXPECT_EQ(CommandSender::ListenerCount(), 1)
        << "the hero's state took one command and stopped listening; "
           "the other's own state listens from its entry";
    EXPECT_TRUE(target->CurrentState(0).HasName("Wait")) << "held, not run";
    // This trigger goes to the hero, not to the target. The hero leaves Wait, that exit runs the
    // held command on the target, and the target in turn goes to Done. Two frames are stepped for
    // the chain to finish.
    animator->SetTrigger("go");
    Step(2);
    EXPECT_TRUE(target->CurrentState(0).HasName("Done")) << "run when the listening state was left";

    // A listener whose animator goes away stops listening.
    const Ref<SceneObject> third = SceneObject::Create("third");
    Hero(third);
    Step();
    // By now the hero and the other object are both in Done, which has no behaviours, so the
    // single listener is the third object's Wait state. Destroying that object must bring the
    // count to 0 without the state ever being left through a transition.
    EXPECT_EQ(CommandSender::ListenerCount(), 1);
    third->DestroyNow();
    EXPECT_EQ(CommandSender::ListenerCount(), 0);
}

TEST_F(Timelines, EventsWaitForTheirPlayableAndNearbyEventsReachTheNearestTrigger) {
    ScenePlayableManager& manager = ScenePlayableManager::Instance();
    // Builds a playable at a point and returns its director. Play-on-start is left as it is, so
    // that the test can see the PlayableTimeline turn it off. The event name and trigger flag are
    // assigned after AddComponent, so they must be in place before the next Step, when the
    // playable registers.
    const auto playable = [&](std::string name, std::string_view event, Vector3 at, bool trigger) {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name));
        object->GetTransform().SetPosition(at);
        object->AddComponent<SphereCollider>();
        const Ref<Director> director = object->AddComponent<Director>();
        director->SetTimeline(Resources::Load<Timeline>("Act"));
        const Ref<PlayableTimeline> timeline = object->AddComponent<PlayableTimeline>();
        timeline->eventName = event;
        timeline->isTrigger = trigger;
        return director;
    };

    // Sent before any playable exists, and sent twice to cover a repeated event. Without a second
    // argument the event means play; "outro" gets an explicit play and then a stop.
    Eval(R"(Framework.Manager.ScenePlayableManager.Instance:OnReceiveEventPlayable("intro"))");
    Eval(R"(Framework.Manager.ScenePlayableManager.Instance:OnReceiveEventPlayable("intro"))");
    Eval(R"(Framework.Manager.ScenePlayableManager.Instance:OnReceiveEventPlayable("outro", "play"))");
    Eval(R"(Framework.Manager.ScenePlayableManager.Instance:OnReceiveEventPlayable("outro", "stop"))");
    const Ref<Director> intro = playable("intro", "intro", {}, false);
    const Ref<Director> outro = playable("outro", "outro", {}, false);
    EXPECT_EQ(intro->State(), DirectorState::Stopped) << "its play-on-start is turned off";
    Step();
    EXPECT_EQ(intro->State(), DirectorState::Playing) << "the early event plays it when it registers";
    EXPECT_EQ(outro->State(), DirectorState::Stopped) << "an early stop takes the waiting play back";

    // Dropped at the end of the frame that delivered it: a later playable of the name does not play.
    Step();
    const Ref<Director> late = playable("late", "intro", {}, false);
    Step();
    EXPECT_EQ(late->State(), DirectorState::Stopped);

    // A play sent again, in the frame that spent the first, while no playable of the name is left, waits
    // anew.
    manager.OnReceiveEventPlayable("encore");
    const Ref<Director> first = playable("first", "encore", {}, false);
    Step();
    ASSERT_EQ(first->State(), DirectorState::Playing);
    // Destroyed at once, not at the end of the frame, so that no playable named "encore" is left
    // when the event is sent again on the next line.
    first->GetSceneObject().DestroyNow();
    manager.OnReceiveEventPlayable("encore");
    // This step ends the frame in which the first event was spent. The repeated event must outlive
    // that cleanup, which the second playable proves by starting.
    Step();
    const Ref<Director> second = playable("second", "encore", {}, false);
    Step();
    EXPECT_EQ(second->State(), DirectorState::Playing);

    // Both triggers lie within 5 of the origin, at distances 2 and 3. With false as the last
    // argument, just the nearer one plays; with true, the farther one plays as well. Two frames
    // pass first, so both have registered.
    const Ref<Director> near = playable("near", "boom", {2, 0, 0}, true);
    const Ref<Director> far = playable("far", "boom", {3, 0, 0}, true);
    Step(2);
    manager.TriggerEventNearby(Vector3{}, "boom", 5, false);
    EXPECT_EQ(near->State(), DirectorState::Playing);
    EXPECT_EQ(far->State(), DirectorState::Stopped);
    manager.TriggerEventNearby(Vector3{}, "boom", 5, true);
    EXPECT_EQ(far->State(), DirectorState::Playing);

    // An event by name and one near the origin wait side by side.
    manager.OnReceiveEventPlayable("dual");
    manager.TriggerEventNearby(Vector3{}, "dual", 5, false);
    // The pair differ in their trigger flag: byName is a plain playable at the origin, and byPlace
    // is a trigger 1 unit away. Both start in the same step, so neither waiting event replaces the
    // other.
    const Ref<Director> byName = playable("byName", "dual", {}, false);
    const Ref<Director> byPlace = playable("byPlace", "dual", {1, 0, 0}, true);
    Step();
    EXPECT_EQ(byName->State(), DirectorState::Playing);
    EXPECT_EQ(byPlace->State(), DirectorState::Playing);

    // The action word is accepted in either case, "Play" as well as "pause". The far director is
    // already playing, so the pause is what changes its state.
    manager.OnReceiveEventPlayable("boom", "Play");
    manager.OnReceiveEventPlayable("boom", "pause");
    EXPECT_EQ(far->State(), DirectorState::Paused) << "trigger playables are reached by name too";
}

TEST_F(Timelines, TheIndexesNameTracksAndClipsAndWarnOfWhatIsMissing) {
    const Ref<Director> director = Directing(stage, "Two");
    const Ref<PlayableTimeline> timeline = stage->AddComponent<PlayableTimeline>();
    const auto& tracks = director->GetTimeline()->Tracks();
    EXPECT_EQ(timeline->GetTrack("A"), tracks[0]) << "the first keeps a repeated name";
    // Binding by type reaches both activation tracks, including the second "A", which cannot be
    // found by name. The message track at index 2 is of another kind and stays unbound.
    timeline->SetBinding(TypeOf<ActivationTrack>(), hero);
    EXPECT_EQ(director->GetBinding(*tracks[1]), hero) << "the second is still bound by its kind";
    EXPECT_FALSE(director->GetBinding(*tracks[2]));
    // The timeline has three tracks, at indexes 0 to 2, so 7 is out of range. The exact list of
    // warnings below shows that this call logs nothing, while the two failed lookups by name log
    // one line each, in call order.
    timeline->SetBinding(7, stage);
    EXPECT_FALSE(timeline->GetTrack("C"));
    EXPECT_FALSE(timeline->GetClip("A", "y"));
    EXPECT_THAT(log.Warnings(), ElementsAre("Timeline doesn't contain track: C",
                                            "Track doesn't contain clip, track: A, clip: y"));
    // The prefix Assets/ResTemp/ is cut off and the rest is returned. A path outside that folder
    // gives no value at all, which a caller must handle.
    EXPECT_EQ(PlayableLoader::GetBundleNameWithPath("Assets/ResTemp/ui/a.asset"), "ui/a.asset");
    EXPECT_EQ(PlayableLoader::GetBundleNameWithPath("Assets/Other/a.asset"), std::nullopt);
}

TEST_F(Timelines, AShaderClipTweensTheSelectedSlotsOfItsOwnMaterialsOnly) {
    const Ref<Material> shared = New<Material>();
    shared->SetFloat("_Progress", 0);
    shared->SetFloat("_Cutoff", 0);
    const Ref<MeshRenderer> renderer = hero->AddComponent<MeshRenderer>();
    // One material fills all three slots and is also used by the bystander. A clip that wrote to
    // it directly would change slot 1 and the bystander too, so the values read later show whether
    // selected slots got materials of their own.
    renderer->SetSharedMaterials({shared, shared, shared});
    const Ref<MeshRenderer> bystander = SceneObject::Create("bystander")->AddComponent<MeshRenderer>();
    bystander->SetSharedMaterial(shared);

    const Ref<Director> director = Directing(stage, "Fade");
    director->SetBinding(*director->GetTimeline()->Tracks()[0], hero);
    director->Play();
    // After the frame at 0, 30 frames of 1/30 s bring the clip to 1 s of its 2 s. The tween from 0
    // to 10 is then half done, at 5, while the plain command has set _Cutoff to its fixed 0.25.
    Step(31);  // the first frame plays at 0
    const auto& slots = renderer->SharedMaterials();
    ASSERT_EQ(slots.size(), 3U) << "the slot whose fresh material cannot load keeps its own";
    EXPECT_NEAR(slots[0]->GetFloat("_Progress"), 5, 0.01f);
    EXPECT_FLOAT_EQ(slots[0]->GetFloat("_Cutoff"), 0.25f);
    EXPECT_FLOAT_EQ(slots[1]->GetFloat("_Progress"), 0) << "not selected";
    EXPECT_NEAR(slots[2]->GetFloat("_Progress"), 5, 0.01f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Progress"), 0) << "the renderer that shares the material is unchanged";

    // At 1.5 s of 2 the tween stands at 10 * 0.75 = 7.5. At 1.99 s it would be 9.95, but writing
    // has stopped by then, so the material keeps the 7.5 of the earlier frame.
    director->SetTime(1.5);
    Step();
    EXPECT_NEAR(slots[0]->GetFloat("_Progress"), 7.5f, 0.01f);
    director->SetTime(1.99);
    Step();
    EXPECT_NEAR(slots[0]->GetFloat("_Progress"), 7.5f, 0.01f) << "nothing is written within 0.01 of the end";
}

TEST_F(Timelines, ATweenStartsEachMaterialFromItsOwnValueInEachPlayingCopy) {
    const auto material = [](std::optional<float> progress) {
        const Ref<Material> made = New<Material>();
        if (progress) made->SetFloat("_Progress", *progress);
        return made;
    };
    const Ref<MeshRenderer> first = hero->AddComponent<MeshRenderer>();
    // The first material lacks _Progress and the second starts at 4. The order matters, since a
    // recording that gave up at the first gap would never note the 4.
    first->SetSharedMaterials({material(std::nullopt), material(4)});
    const Ref<MeshRenderer> second = stage->AddComponent<MeshRenderer>();
    second->SetSharedMaterial(material(2));

    // Both directors play the one timeline asset, whose clip's template and commands they share.
    const Ref<Director> rising = Directing(SceneObject::Create("a"), "Rise");
    const Ref<Director> also = Directing(SceneObject::Create("b"), "Rise");
    rising->SetBinding(*rising->GetTimeline()->Tracks()[0], hero);
    also->SetBinding(*also->GetTimeline()->Tracks()[0], stage);
    rising->Play();
    also->Play();
    // Halfway through, each value is midway between its own start and 10: (4 + 10) / 2 = 7 on the
    // hero and (2 + 10) / 2 = 6 on the stage. Start values kept in the shared template would let
    // one director overwrite the other's. The material without the property must not gain it.
    Step(31);
    EXPECT_FALSE(first->SharedMaterials()[0]->HasProperty("_Progress"));
    EXPECT_NEAR(first->SharedMaterials()[1]->GetFloat("_Progress"), 7, 0.01f)
        << "a material without the property before it does not stop the recording";
    EXPECT_NEAR(second->SharedMaterial()->GetFloat("_Progress"), 6, 0.01f);
}

}  // namespace
}  // namespace vorn
