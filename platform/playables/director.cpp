/*
 * Runs timelines in game time. Play builds a graph if there is none and enters the director in one
 * shared list, which a single frame-loop hook walks to advance each director's clock and evaluate
 * its graph. Pause and Stop leave that list alone; the end of the next walk drops whoever no
 * longer plays. Bindings stored by track name become bindings by track pointer when the director
 * awakes or its timeline changes.
 */
#include "playables/director.h"

#include "base/game_time.h"
#include "base/immortal.h"
#include "scene/frame_loop.h"

namespace vorn {
namespace {

// Shared by all directors; `hooked` keeps AdvanceAll from being added to the frame loop twice.
struct Directors {
    std::vector<Ref<Director>> advancing;
    bool hooked = false;
};

}  // namespace

void TrackBinding::Describe(Class<TrackBinding>& type) {
    type.Constructor<>()
        .Field("track", &TrackBinding::track, Stored)
        .Field("value", &TrackBinding::value, Stored);
}

void ExposedValue::Describe(Class<ExposedValue>& type) {
    type.Constructor<>()
        .Field("name", &ExposedValue::name, Stored)
        .Field("value", &ExposedValue::value, Stored);
}

void Director::Awake() {
    BindStored();
}

void Director::Start() {
    if (m_playOnStart) Play();
}

// Clearing also drops what SetBinding added, since the keys are pointers to the old timeline's
// tracks.
void Director::SetTimeline(const Ref<Timeline>& timeline) {
    Stop();
    m_timeline = timeline;
    m_bindings.clear();
    BindStored();
}

// A stored binding goes to every track of its name; of two stored for one name, the later wins.
void Director::BindStored() {
    if (!m_timeline) return;
    for (const TrackBinding& binding : m_storedBindings) {
        for (const Ref<Track>& track : m_timeline->Tracks()) {
            if (track && track->Name() == binding.track) m_bindings[track.Get()] = binding.value;
        }
    }
}

void Director::Play() {
    if (!m_timeline || m_state == DirectorState::Playing) return;
    if (!m_graph) {
        // The first evaluation then has a delta of 0 and shows the timeline exactly where m_time
        // stands. Resuming from a pause keeps the graph and skips this.
        m_fresh = true;
        m_graph = Graph::Build(*this);
    }
    // Set only after the build, so a track or clip that throws leaves the director stopped and
    // without a graph.
    m_state = DirectorState::Playing;
    Directors& directors = Global<Directors>();
    if (!std::exchange(directors.hooked, true)) FrameLoop::At(Slot::Timelines) += &AdvanceAll;
    // The flag stays set through a pause until the next walk, so pausing and playing again within
    // a frame does not list the director twice and advance it twice.
    if (!std::exchange(m_advancing, true)) directors.advancing.push_back(this);
    onPlay.InvokeGuarded(this);
}

void Director::Pause() {
    if (m_state != DirectorState::Playing) return;
    m_state = DirectorState::Paused;
    if (m_graph) m_graph->Pause();
    onPause.InvokeGuarded(this);
}

// State, time and graph are reset before any behaviour is told, so a Stop made from inside Destroy
// finds nothing left to do. A director already stopped raises no event.
void Director::Stop() {
    const DirectorState was = std::exchange(m_state, DirectorState::Stopped);
    m_time = 0;
    if (const Ref<Graph> graph = std::exchange(m_graph, nullptr)) graph->Destroy();
    if (was != DirectorState::Stopped) onStop.InvokeGuarded(this);
}

// NaN, infinities and negative times become 0. There is no upper limit: a playing director set
// past the end is evaluated there once and then stops. After SetTime(3), a frame of 0.02 s
// evaluates at 3, not 3.02.
void Director::SetTime(double seconds) {
    m_time = std::isfinite(seconds) ? std::max(seconds, 0.0) : 0;
    m_fresh = true;
}

Ref<EngineObject> Director::GetBinding(const Track& track) const {
    const auto found = m_bindings.find(&track);
    return found == m_bindings.end() ? nullptr : found->second;
}

void Director::SetBinding(const Track& track, const Ref<EngineObject>& value) {
    m_bindings[&track] = value;
}

Ref<EngineObject> Director::GetReference(std::string_view name) const {
    const auto found = std::ranges::find(m_references, name, &ExposedValue::name);
    return found == m_references.end() ? nullptr : found->value;
}

void Director::SetReference(std::string_view name, const Ref<EngineObject>& value) {
    const auto found = std::ranges::find(m_references, name, &ExposedValue::name);
    if (found == m_references.end()) {
        m_references.push_back({std::string(name), value});
    } else {
        found->value = value;
    }
}

// Removes every entry of the name, where the getter and setter use only the first.
void Director::ClearReference(std::string_view name) {
    std::erase_if(m_references, [&](const ExposedValue& entry) { return entry.name == name; });
}

void Director::AdvanceAll() {
    std::vector<Ref<Director>>& directors = Global<Directors>().advancing;
    // A behaviour may start another director, which appends to this list. Fixing the count leaves
    // newcomers for the next walk, and indexing survives a reallocation.
    for (std::size_t index = 0, count = directors.size(); index < count; ++index) {
        const Ref<Director> director = directors[index];
        // A failed Advance stops its own director only, and the walk goes on.
        if (director && !Guarded([&] { director->Advance(); }) && director) director->Stop();
    }
    std::erase_if(directors, [](const Ref<Director>& director) {
        if (director) director->m_advancing = director->m_state == DirectorState::Playing;
        return !director || !director->m_advancing;
    });
}

void Director::Advance() {
    if (m_state != DirectorState::Playing || !m_graph) return;
    const double delta = std::exchange(m_fresh, false) ? 0 : Time::DeltaTime();
    m_time += delta;
    // Held so that the graph outlives a stop made by a behaviour, and so that the comparison below
    // can tell a rebuilt graph from this one.
    const Ref<Graph> graph = m_graph;
    graph->Evaluate(m_time, delta);
    // The end is evaluated before stopping: with a duration of 2, time 1.99 plus 0.02 evaluates at
    // 2.01, where the clips are left. A timeline without clips stops after its first evaluation.
    if (m_graph == graph && m_state == DirectorState::Playing && m_time >= Duration()) Stop();
}

void Director::Describe(Class<Director, Behaviour>& type) {
    type.Property("timeline", &Director::GetTimeline, &Director::SetTimeline, Stored)
        .Property("playOnStart", &Director::PlayOnStart, &Director::SetPlayOnStart, Stored)
        .Stored("bindings", &Director::m_storedBindings)
        .Stored("references", &Director::m_references)
        .Property("state", &Director::State)
        .Property("time", &Director::Time, &Director::SetTime)
        .Property("duration", &Director::Duration)
        .Property("graph", &Director::GetGraph)
        .Method("Play", &Director::Play)
        .Method("Pause", &Director::Pause)
        .Method("Stop", &Director::Stop)
        .Method("GetBinding", &Director::GetBinding, Names("track"))
        .Method("SetBinding", &Director::SetBinding, Names("track", "value"))
        .Method("GetReference", &Director::GetReference, Names("name"))
        .Method("SetReference", &Director::SetReference, Names("name", "value"))
        .Method("ClearReference", &Director::ClearReference, Names("name"))
        .Event("onPlay", &Director::onPlay)
        .Event("onPause", &Director::onPause)
        .Event("onStop", &Director::onStop);
}

const DescribedEnum<DirectorState> kDirectorState("Engine.Playables.DirectorState",
                                                  {{"Stopped", DirectorState::Stopped},
                                                   {"Playing", DirectorState::Playing},
                                                   {"Paused", DirectorState::Paused}});
const Described<TrackBinding> kTrackBinding("Engine.Playables.TrackBinding");
const Described<ExposedValue> kExposedValue("Engine.Playables.ExposedValue");
const Described<Director> kDirector("Engine.Playables.Director");

}  // namespace vorn
