// Plays a timeline on its scene object: builds the graph on play, evaluates it once a frame at its own time
// in game seconds, and takes it down on stop, or when it reaches the end of the timeline, is disabled or is
// destroyed. A paused director keeps its graph and its time. What each track drives is bound per track; what
// clips refer to by name comes from its reference table.
#pragma once

#include "playables/timeline.h"
#include "scene/behaviour.h"

namespace vorn {

enum class DirectorState { Stopped, Playing, Paused };

// A track's bound object, as a scene stores it: by the track's name.
struct TrackBinding {
    static void Describe(Class<TrackBinding>& type);

    std::string track;
    Ref<EngineObject> value;
};

// An entry of the reference table.
struct ExposedValue {
    static void Describe(Class<ExposedValue>& type);

    std::string name;
    Ref<EngineObject> value;
};

class Director final : public Behaviour {
public:
    const Ref<Timeline>& GetTimeline() const { return m_timeline; }
    // Stops what plays first. Stored bindings then bind the new timeline's tracks of their names.
    void SetTimeline(const Ref<Timeline>& timeline);

    // From the start when stopped, else from where it was paused. Nothing without a timeline.
    void Play();
    void Pause();
    void Stop();
    DirectorState State() const { return m_state; }

    double Time() const { return m_time; }
    // Counts from the next evaluation.
    void SetTime(double seconds);
    double Duration() const { return m_timeline ? m_timeline->Duration() : 0; }

    // Off, the director plays only when told; it is read before its first frame.
    bool PlayOnStart() const { return m_playOnStart; }
    void SetPlayOnStart(bool on) { m_playOnStart = on; }

    Ref<EngineObject> GetBinding(const Track& track) const;
    void SetBinding(const Track& track, const Ref<EngineObject>& value);
    Ref<EngineObject> GetReference(std::string_view name) const;
    void SetReference(std::string_view name, const Ref<EngineObject>& value);
    void ClearReference(std::string_view name);

    // The graph of the current build; none while stopped.
    const Ref<Graph>& GetGraph() const { return m_graph; }

    static void Describe(Class<Director, Behaviour>& type);

    // Each when the state changes to it; onStop too when the end of the timeline, disabling or destruction
    // stops it.
    Action<Ref<Director>> onPlay, onPause, onStop;

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    void BindStored();
    static void AdvanceAll();
    void Advance();

    Ref<Timeline> m_timeline;
    bool m_playOnStart = true;
    std::vector<TrackBinding> m_storedBindings;
    std::vector<ExposedValue> m_references;

    std::unordered_map<const Track*, Ref<EngineObject>> m_bindings;
    Ref<Graph> m_graph;
    DirectorState m_state = DirectorState::Stopped;
    double m_time = 0;
    bool m_fresh = false;      // the next evaluation is at the time as it stands
    bool m_advancing = false;  // it is in the list that AdvanceAll walks
};

}  // namespace vorn
