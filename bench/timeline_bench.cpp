/*
 * Measures frames of playing timelines: the time for 50 tracks against 5, and the allocations once
 * playback has settled. The timelines are written as JSON, read into objects, then given a
 * director and bindings for their tracks. Directors do not play on start, so the suite decides
 * which one runs during each measurement.
 */
#include "bench.h"
#include "content/json_reader.h"
#include "playables/director.h"
#include "playables/tracks.h"
#include "support/test_world.h"
#include "timeline/shader_track.h"

namespace vorn {
namespace {

// A timeline of animation tracks, each bound to an object of its own that its clip moves, and an activation
// track for every tenth of them.
Ref<Director> Cinematic(int tracks) {
    const Ref<AnimationClip> clip = New<AnimationClip>();
    clip->SetCurves({{"", "Transform", "localPosition.y", {{0, 0}, {5, 10}}},
                     {"", "Transform", "localPosition.x", {{0, 0}, {2.5f, 1}, {5, 0}}}});
    std::string json = R"({"tracks": [)";
    for (int track = 0; track < tracks; ++track) {
        if (track > 0) json += ", ";
        // Tracks 9, 19 and so on are activation tracks, so a timeline of 50 has five of them and
        // one of 5 has none. The clips last 1000, far longer than the few frames stepped here.
        json += track % 10 == 9 ? fmt::format(R"({{"$type": "Engine.Timeline.ActivationTrack", "name": "t{}",
                                     "clips": [{{"start": 0, "duration": 1000}}]}})",
                                              track)
                                : fmt::format(R"({{"$type": "Engine.Timeline.AnimationTrack", "name": "t{}",
                                     "clips": [{{"start": 0, "duration": 1000, "asset": {{"$type":
                                     "Engine.Timeline.AnimationClipAsset"}}}}]}})",
                                              track);
    }
    json += "]}";
    const Ref<Timeline> timeline = New<Timeline>();
    JsonReader(nullptr).Fill(Box(timeline), Json::Parse(json));
    // The JSON names the asset type but carries no curves, so the one shared clip is put in
    // afterwards. Clips of activation tracks fail the cast and are passed over.
    for (const Ref<Track>& track : timeline->Tracks()) {
        for (const Clip& part : track->Clips()) {
            if (const auto asset = part.asset.As<AnimationClipAsset>()) asset->clip = clip;
        }
    }
    const Ref<Director> director = SceneObject::Create("director")->AddComponent<Director>();
    // Both directors of the comparison share a world, and one that started by itself would add its
    // cost to the other's frames.
    director->SetPlayOnStart(false);
    director->SetTimeline(timeline);
    for (const Ref<Track>& track : timeline->Tracks())
        director->SetBinding(*track, SceneObject::Create(track->Name()));
    return director;
}

Ref<Director> Fading() {
    const Ref<Timeline> timeline = New<Timeline>();
    // One track with one clip that tweens two properties: _Progress from 0 to 10, and _Tint
    // towards blue.
    JsonReader(nullptr).Fill(Box(timeline),
                             Json::Parse(R"({"tracks": [{"$type": "GameApp.Timeline.ShaderPlayableTrack",
        "name": "Body", "clips": [{"start": 0, "duration": 1000, "asset": {"$type": "GameApp.Timeline.ShaderPlayableAsset",
            "template": {"tweenCommands": [
                {"paramName": "_Progress", "type": "SetFloat", "valueFloat0": 0, "valueFloat1": 10},
                {"paramName": "_Tint", "type": "SetColor", "valueColor1": [0, 0, 1, 1]}]}}}]}]})"));
    const Ref<Material> material = New<Material>();
    // Gives both tweened properties a value before the timeline touches them.
    material->SetFloat("_Progress", 0);
    material->SetColor("_Tint", {1, 1, 1, 1});
    const Ref<SceneObject> body = SceneObject::Create("body");
    // The same material fills all three slots of the renderer.
    body->AddComponent<MeshRenderer>()->SetSharedMaterials({material, material, material});
    const Ref<Director> director = SceneObject::Create("fader")->AddComponent<Director>();
    director->SetPlayOnStart(false);
    director->SetTimeline(timeline);
    // The JSON above defines a single track, so index 0 is the one to bind.
    director->SetBinding(*timeline->Tracks()[0], body);
    return director;
}

const Suite kTimelines("timeline/tracks", [] {
    const TestWorld world;
    const Ref<Director> few = Cinematic(5), many = Cinematic(50);
    // The references are captured by value, so the returned function keeps its directors alive.
    // Pausing comes first, so the two never play together.
    const auto only = [](const Ref<Director>& playing, const Ref<Director>& paused) {
        return [playing, paused] {
            paused->Pause();
            playing->Play();
        };
    };
    const auto frame = [&world] { world.Step(); };
    Report("a frame of a timeline of 50 tracks, to one of 5",
           RatioOfPairs(Side(frame, only(many, few)), Side(frame, only(few, many))), 11);
    // Called at once, because the comparison may have ended with either director playing. The
    // three steps after it keep the work of starting out of the count.
    only(many, few)();
    world.Step(3);
    Report("allocations in a frame of the playing timeline of 50 tracks", AllocationsOf(frame), 0);

    // The game's shader track, tweening a float and a colour on each of three materials.
    many->Stop();
    // The director of 5 tracks is still paused and that of 50 was just stopped, so only the fade
    // plays while allocations are counted.
    const Ref<Director> fade = Fading();
    fade->Play();
    world.Step(3);
    Report("allocations in a frame of a playing shader tween", AllocationsOf(frame), 0);
});

}  // namespace
}  // namespace vorn
