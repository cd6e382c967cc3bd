/*
 * Plays small JSON timelines through a Director in a stepped test world and checks what the clips,
 * mixers, bindings and references get to see. RecordingTrack and RecordingAsset build the nodes,
 * whose Recording behaviours append what they hear to the shared s_heard. A test installs a
 * timeline, takes a waiting director from Directing, calls Play and steps the world. TakeHeard
 * empties the list as it reads it, so an expectation covers only what came since the last reading.
 * The expected times rest on steps of 1/30 s.
 */
#include "playables/director.h"

#include <gmock/gmock.h>

#include "base/types/collections.h"
#include "content/resources.h"
#include "playables/tracks.h"
#include "support/packed_source.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// One list for all nodes, so that the order between a mixer and its clips shows; the behaviours
// that play are copies which the test holds no reference to.
std::vector<std::string> s_heard;

// Says what it hears, with its label and its node's times; the seen list is the template's, shared by copies.
class Recording final : public CopiedBehaviour<Recording> {
public:
    void OnNodeCreated(Node&) override { Note("made"); }
    void OnNodeDestroyed(Node&) override { Note("gone"); }
    void OnPlay(Node& node, const FrameInfo&) override {
        Note(fmt::format("play {:.2f}", node.Time()));
        // Stops the director from inside a callback, while the frame is still going through the
        // other nodes.
        if (label == "stopper") node.GetGraph()->GetDirector()->Stop();
    }
    void OnPause(Node& node, const FrameInfo&) override { Note(fmt::format("pause {:.2f}", node.Time())); }
    void ProcessFrame(Node& node, const FrameInfo& info, EngineObject* bound) override {
        // The list stays null for mixers and for clips whose JSON has no "frames"; these record no
        // frames, but still note their bound object below.
        if (frames) frames.Add(fmt::format("{:.2f}/{:.1f} {}", node.Time(), node.Duration(), info.weight));
        lastBound = bound;
    }

    static void Describe(Class<Recording, ClipBehaviour>& type) {
        type.Constructor<>()
            .Field("label", &Recording::label, Stored)
            .Field("frames", &Recording::frames, Stored);
    }

    std::string label;
    List<std::string> frames = nullptr;
    EngineObject* lastBound = nullptr;

private:
    void Note(const std::string& what) { s_heard.push_back(label + " " + what); }
};

class RecordingAsset final : public ClipAsset {
public:
    // The copy gives every build a behaviour of its own, while the asset keeps the template for
    // the next build.
    Ref<Node> Build(Graph& graph, SceneObject&) override { return graph.CreateNode(recording->Copy()); }

    static void Describe(Class<RecordingAsset, ClipAsset>& type) {
        type.Constructor<>().Field("recording", &RecordingAsset::recording, Stored);
    }

    Ref<Recording> recording;
};

class RecordingTrack final : public Track {
public:
    Ref<Node> CreateMixer(Graph& graph, SceneObject&, int inputs) override {
        const Ref<Recording> mixer = New<Recording>();
        // Set before CreateNode, so that the "made" line already carries the label; the number in
        // it is the count of clips.
        mixer->label = fmt::format("mixer of {}", inputs);
        return graph.CreateNode(mixer);
    }

    static void Describe(Class<RecordingTrack, Track>& type) { type.Constructor<>(); }
};

// The "$type" entries in the JSON below use these names, so the two must change together.
const Described<Recording> kRecording("Test.Recording");
const Described<RecordingAsset> kRecordingAsset("Test.RecordingAsset");
const Described<RecordingTrack> kRecordingTrack("Test.RecordingTrack");

std::vector<std::string> TakeHeard() {
    return std::exchange(s_heard, {});
}

class Directors : public testing::Test, public TestWorld {
protected:
    // The list is static and outlives a test, and not every test takes all that it caused to be
    // heard.
    Directors() { s_heard.clear(); }

    Ref<Director> Directing(std::string_view timeline) {
        const Ref<Director> director = root->AddComponent<Director>();
        // Switched off before the first step, so that nothing but Play starts the director.
        director->SetPlayOnStart(false);
        director->SetTimeline(Resources::Load<Timeline>(timeline));
        return director;
    }

    Ref<SceneObject> root = SceneObject::Create("root");
};

// Clip a runs from 0 to 0.5 and b from 1 to 2, with a gap between them in which only the mixer
// plays; the whole lasts 1 + 1 = 2 seconds. Only a gets a frames list.
constexpr auto kTwoClips = R"({"tracks": [{"$type": "Test.RecordingTrack", "name": "Talk", "clips": [
    {"start": 0, "duration": 0.5, "displayName": "hello",
     "asset": {"$type": "Test.RecordingAsset", "recording": {"label": "a", "frames": []}}},
    {"start": 1, "duration": 1, "asset": {"$type": "Test.RecordingAsset", "recording": {"label": "b"}}}]}]})";

TEST_F(Directors, ClipsHearTheirStartLeavingAndFramesInTheirOwnTime) {
    Install({{"Resources/Talk.timeline", kTwoClips}});
    const Ref<Director> director = Directing("Talk");
    const Ref<Timeline> timeline = director->GetTimeline();
    EXPECT_DOUBLE_EQ(director->Duration(), 2);
    EXPECT_EQ(timeline->Tracks()[0]->Clips()[0].displayName, "hello");

    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre()) << "a director that does not play on start waits to be told";
    director->Play();
    EXPECT_THAT(TakeHeard(), ElementsAre("mixer of 2 made", "a made", "b made")) << "the mixer comes first";

    // 36 steps show the times 0 to 35/30. Clip a has its last frame at 14/30 = 0.47 and is left at
    // 0.5; b starts at step 30, where its own time is 0. Clips hear their start before the mixer
    // does.
    StepSeconds(1.2f);
    EXPECT_THAT(TakeHeard(),
                ElementsAre("a play 0.00", "mixer of 2 play 0.00", "a pause 0.47", "b play 0.00"));
    // Input 0 of the mixer is the first clip, a.
    const auto* recording = static_cast<const Recording*>(
        director->GetGraph()->Outputs()[0].mixer->GetInput(0)->GetBehaviour().Get());
    const std::vector<std::string> frames = recording->frames.ToVector();
    // Steps 0 to 14 fall inside the half second, which makes 15; the second of them is at 1/30 =
    // 0.03, with the duration 0.5 and full weight.
    ASSERT_EQ(frames.size(), 15U);
    EXPECT_EQ(frames[1], "0.03/0.5 1");

    director->Pause();
    StepSeconds(1);
    // Both stand at the last frame shown: 35/30 = 1.17 for the mixer, less b's start at 1 for the
    // clip. The second spent paused adds nothing.
    EXPECT_THAT(TakeHeard(), ElementsAre("b pause 0.17", "mixer of 2 pause 1.17"));
    director->Play();
    Step();
    // The next frame is 36/30 = 1.20, so the paused time was not counted.
    EXPECT_THAT(TakeHeard(), ElementsAre("b play 0.20", "mixer of 2 play 1.20")) << "resuming starts again";

    StepSeconds(1);
    // The last frame inside b is 59/30, or 0.97 in its own time, while the mixer is paused at the
    // end itself. Stopping then takes the graph down, clips before mixer.
    EXPECT_THAT(TakeHeard(),
                ElementsAre("b pause 0.97", "mixer of 2 pause 2.00", "a gone", "b gone", "mixer of 2 gone"))
        << "the end of the timeline stops it";
    EXPECT_EQ(director->State(), DirectorState::Stopped);
    EXPECT_EQ(director->Time(), 0);

    director->Play();
    // The clock went back to 0 on stopping, so this step shows time 0 of a newly built graph.
    Step();
    EXPECT_THAT(TakeHeard(),
                ElementsAre("mixer of 2 made", "a made", "b made", "a play 0.00", "mixer of 2 play 0.00"));
    const auto* copy = static_cast<const Recording*>(
        director->GetGraph()->Outputs()[0].mixer->GetInput(0)->GetBehaviour().Get());
    EXPECT_NE(copy, recording) << "a new build plays new copies";
    // 15 frames from the first run and one from this step, all in the one list.
    EXPECT_EQ(copy->frames.Count(), 16) << "which share the template's lists";
}

TEST_F(Directors, ActivationAndAnimationTracksDriveTheirBoundObjects) {
    Install({{"Resources/Rise.anim", R"({"curves": [{"path": "", "component": "Transform",
                 "property": "localPosition.y", "keys": [[0, 0], [1, 10]]}]})"},
             {"Resources/Show.timeline", R"({"tracks": [
                 {"$type": "Engine.Timeline.ActivationTrack", "name": "Banner",
                  "clips": [{"start": 0.5, "duration": 0.5}]},
                 {"$type": "Engine.Timeline.AnimationTrack", "name": "Hero",
                  "clips": [{"start": 0, "duration": 2,
                             "asset": {"$type": "Engine.Timeline.AnimationClipAsset",
                                       "clip": "Resources/Rise.anim"}}]}]})"}});
    const Ref<SceneObject> banner = SceneObject::Create("banner");
    const Ref<SceneObject> hero = SceneObject::Create("hero");
    const Ref<Director> director = Directing("Show");
    const auto& tracks = director->GetTimeline()->Tracks();
    director->SetBinding(*tracks[0], banner);
    // The activation track is bound to a scene object, the animation track to a component of one.
    director->SetBinding(*tracks[1], hero->GetTransform());
    director->Play();

    Step();
    EXPECT_FALSE(banner->ActiveFlag());
    // 15 steps on from time 0 is exactly 0.5: the banner's clip has just begun, and the curve from
    // 0 to 10 over one second is half way, at 5.
    StepSeconds(0.5f);
    EXPECT_TRUE(banner->ActiveFlag());
    EXPECT_NEAR(hero->GetTransform().LocalPosition().y, 5, 0.01f);
    // Time 1 is the end of the banner's clip, and the end no longer belongs to it.
    StepSeconds(0.5f);
    EXPECT_FALSE(banner->ActiveFlag());

    // A bound object that is destroyed is no binding.
    hero->DestroyNow();
    // The time reaches 1.5, still inside the hero's clip of 2 seconds, so the track runs with its
    // object gone and must not end the playing.
    StepSeconds(0.5f);
    EXPECT_EQ(director->State(), DirectorState::Playing);
}

TEST_F(Directors, TheReferenceTableAndStoredBindingsServeTheGraph) {
    Install({{"Resources/Talk.timeline", kTwoClips}});
    const Ref<SceneObject> prop = SceneObject::Create("prop");
    const Ref<SceneObject> other = SceneObject::Create("other");
    const Ref<Director> director = Directing("Talk");
    director->SetReference("prop", prop);
    director->Play();
    // The graph exists only from Play until the director stops, so it is fetched after Play.
    Graph& graph = *director->GetGraph();

    // An entry in the director's table wins over the fallback given with the name; without an
    // entry the fallback is the answer, even when it is null.
    EXPECT_EQ(graph.Resolve({"prop", other}), prop);
    EXPECT_EQ(graph.Resolve({"missing", other}), other);
    director->ClearReference("prop");
    EXPECT_EQ(graph.Resolve({"prop", nullptr}), nullptr);

    // Bound after the graph was built, and still seen by the first frame.
    director->SetBinding(*director->GetTimeline()->Tracks()[0], prop);
    Step();
    const auto* recording =
        static_cast<const Recording*>(graph.Outputs()[0].mixer->GetInput(0)->GetBehaviour().Get());
    EXPECT_EQ(recording->lastBound, prop.Get());
}

TEST_F(Directors, ABehaviourThatStopsItsDirectorMidFrameEndsTheFrameCleanly) {
    Install(
        {{"Resources/Stop.timeline", R"({"tracks": [{"$type": "Test.RecordingTrack", "name": "T", "clips": [
        {"start": 0, "duration": 1, "asset": {"$type": "Test.RecordingAsset", "recording": {"label": "stopper"}}},
        {"start": 0, "duration": 1, "asset": {"$type": "Test.RecordingAsset", "recording": {"label": "after"}}}]}]})"}});
    const Ref<Director> director = Directing("Stop");
    director->Play();
    // Drops the "made" lines, so that only the frame itself is compared.
    TakeHeard();
    Step(3);
    // Of the nodes only "stopper" had started, so it alone is paused; "after" and the mixer go
    // without ever having played. The two further steps add nothing.
    EXPECT_THAT(TakeHeard(), ElementsAre("stopper play 0.00", "stopper pause 0.00", "stopper gone",
                                         "after gone", "mixer of 2 gone"));
    EXPECT_EQ(director->State(), DirectorState::Stopped);
    EXPECT_FALSE(director->GetGraph());
}

TEST_F(Directors, BadTimelinesAreRefusedNamingTheFileAndThePlace) {
    // Pairs of a timeline and a piece of the message: a negative duration, a misspelt "clips" key,
    // and a track without a "$type".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"tracks": [{"$type": "Engine.Timeline.ActivationTrack", "name": "A",
              "clips": [{"start": 0, "duration": -1}]}]})",
         "track \"A\", clips[0]: the duration must be above 0"},
        {R"({"tracks": [{"$type": "Engine.Timeline.ActivationTrack", "name": "A", "clip": []}]})", "clip"},
        {R"({"tracks": [{"name": "A"}]})", "tracks"},
    };
    for (const auto& [json, message] : cases) {
        SCOPED_TRACE(json);
        // The error has to come from Install already, before anything loads the timeline, and must
        // hold both the file name and the place.
        EXPECT_THAT(
            [&] {
                Install({{"Resources/Bad.timeline", json}});
            },
            testing::ThrowsMessage<std::exception>(AllOf(HasSubstr("Bad.timeline"), HasSubstr(message))));
    }
}

}  // namespace
}  // namespace vorn
