/*
 * Loads timelines and supplies the defaults that kinds of clip and track build on. The importer
 * fills a timeline from JSON and then checks it, so a null track or an impossible clip fails the
 * import instead of reaching a graph. The base asset and track make nodes without a behaviour.
 */
#include "playables/timeline.h"

#include <cmath>

#include "content/importer.h"

namespace vorn {

Ref<Node> ClipAsset::Build(Graph& graph, SceneObject& /*owner*/) {
    return graph.CreateNode(nullptr);
}

void ClipAsset::Describe(Class<ClipAsset>& type) {
    type.Constructor<>().Method("Build", &ClipAsset::Build, Names("graph", "owner"));
}

void Clip::Describe(Class<Clip>& type) {
    type.Constructor<>()
        .Field("start", &Clip::start, Stored)
        .Field("duration", &Clip::duration, Stored)
        .Field("displayName", &Clip::displayName, Stored)
        .Field("asset", &Clip::asset, Stored)
        .Property("end", &Clip::End);
}

Ref<Node> Track::CreateMixer(Graph& graph, SceneObject& /*owner*/, int /*inputCount*/) {
    return graph.CreateNode(nullptr);
}

void Track::Describe(Class<Track>& type) {
    type.Field("name", &Track::m_name, Stored)
        .Field("clips", &Track::m_clips, Stored)
        .Method("CreateMixer", &Track::CreateMixer, Names("graph", "owner", "inputCount"));
}

// Worked out at each call as the latest end on any track, whatever the clips' order: clips from 0
// to 5 and from 1 to 3 give 5. Without clips it is 0.
double Timeline::Duration() const {
    double end = 0;
    for (const Ref<Track>& track : m_tracks) {
        if (!track) continue;
        for (const Clip& clip : track->Clips()) end = std::max(end, clip.End());
    }
    return end;
}

void Timeline::Check() const {
    for (std::size_t index = 0; index < m_tracks.size(); ++index) {
        const Ref<Track>& track = m_tracks[index];
        if (!track) throw Error("tracks[{}]: a track must be one of the kinds of track", index);
        for (std::size_t number = 0; number < track->Clips().size(); ++number) {
            const Clip& clip = track->Clips()[number];
            // Called only on failure, so valid clips cost no formatting.
            const auto place = [&] { return fmt::format("track \"{}\", clips[{}]", track->Name(), number); };
            // NaN compares false with 0 and would pass the range test alone, hence the test for
            // finiteness.
            if (!std::isfinite(clip.start) || clip.start < 0)
                throw Error("{}: the start must be 0 or more", place());
            // A clip of no length could never play, because a node plays only while its local time
            // is below its duration.
            if (!std::isfinite(clip.duration) || clip.duration <= 0) {
                throw Error("{}: the duration must be above 0", place());
            }
        }
    }
}

void Timeline::Describe(Class<Timeline, Asset>& type) {
    type.Constructor<>()
        .Field("tracks", &Timeline::m_tracks, Stored)
        .Property("duration", &Timeline::Duration);
}

namespace {

void ImportTimeline(Import& import) {
    const Ref<Timeline> timeline = New<Timeline>();
    import.AddFilled(timeline, Json::Parse(import.Bytes()));
    timeline->Check();
}

}  // namespace

const Importer kTimelines({".timeline"}, &ImportTimeline);
const Described<ClipAsset> kClipAsset("Engine.Timeline.ClipAsset");
const Described<Clip> kClip("Engine.Timeline.Clip");
const Described<Track> kTrack("Engine.Timeline.Track");
const Described<Timeline> kTimeline("Engine.Timeline.Timeline");

}  // namespace vorn
