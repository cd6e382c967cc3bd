// A timeline, as a content file (".timeline"): named tracks in order, each of one exact kind, holding clips
// that start and last so many seconds. What a clip does comes from its asset, which builds the clip's node:
//
//   {"tracks": [{"$type": "Engine.Timeline.ActivationTrack", "name": "Banner",
//                "clips": [{"start": 0.5, "duration": 2, "displayName": "Shown"}]},
//               {"$type": "Engine.Timeline.AnimationTrack", "name": "Hero",
//                "clips": [{"start": 0, "duration": 1.5,
//                           "asset": {"$type": "Engine.Timeline.AnimationClipAsset",
//                                     "clip": "Assets/Models/Hero.gltf#Wave"}}]}]}
#pragma once

#include "content/asset.h"
#include "playables/graph.h"

namespace vorn {

// What content puts into a clip. It builds the clip's node in a graph, on the graph's owner.
class ClipAsset : public Object {
public:
    // A node that does nothing of its own, unless a kind of asset says otherwise.
    virtual Ref<Node> Build(Graph& graph, SceneObject& owner);

    static void Describe(Class<ClipAsset>& type);
};

struct Clip {
    static void Describe(Class<Clip>& type);

    double End() const { return start + duration; }

    double start = 0;
    double duration = 1;
    std::string displayName;
    Ref<ClipAsset> asset;
};

class Track : public Object {
public:
    const std::string& Name() const { return m_name; }
    const std::vector<Clip>& Clips() const { return m_clips; }

    // Made before the nodes of the clips, with room for that many inputs. A node that does nothing of its
    // own, unless a kind of track says otherwise.
    virtual Ref<Node> CreateMixer(Graph& graph, SceneObject& owner, int inputCount);

    static void Describe(Class<Track>& type);

protected:
    Track() = default;

private:
    friend class Timeline;

    std::string m_name;
    std::vector<Clip> m_clips;
};

class Timeline final : public Asset {
public:
    const std::vector<Ref<Track>>& Tracks() const { return m_tracks; }
    // Where its last clip ends.
    double Duration() const;

    // Throws, naming the track and the clip, for a clip that starts before 0 or lasts no time.
    void Check() const;

    static void Describe(Class<Timeline, Asset>& type);

private:
    std::vector<Ref<Track>> m_tracks;
};

}  // namespace vorn
