/*
 * Builds the nodes of a director's timeline and drives them. Evaluation goes track by track, with
 * the clips' nodes before their mixer, so that a mixer reads its inputs' times and weights of the
 * same frame. Behaviours may pause or destroy the graph from inside their own calls, so the loop
 * checks m_halted between nodes and the graph holds a reference to itself meanwhile.
 */
#include "playables/graph.h"

#include "base/log.h"
#include "playables/director.h"

namespace vorn {

Node::Node(Graph& graph, Ref<ClipBehaviour> behaviour) : m_graph(&graph), m_behaviour(std::move(behaviour)) {}

Ref<Node> Node::GetInput(int index) const {
    if (index < 0 || index >= InputCount())
        throw Error("a node with {} inputs has no input {}", InputCount(), index);
    return m_inputs[static_cast<std::size_t>(index)];
}

void Node::Evaluate(double time, const FrameInfo& info, EngineObject* bound) {
    m_time = time;
    m_weight = info.weight;
    // Such a node still carries its time and weight, which is all that a mixer needs to see that a
    // clip is on.
    if (!m_behaviour) {
        m_playing = true;
        return;
    }
    // The flag is raised before OnPlay runs, so a pause made inside OnPlay finds the node playing
    // and gives it its OnPause.
    if (!std::exchange(m_playing, true)) Guarded([&] { m_behaviour->OnPlay(*this, info); });
    // The start notice may have paused or stopped the timeline, which leaves every node.
    if (m_playing) Guarded([&] { m_behaviour->ProcessFrame(*this, info, bound); });
}

// Called on every evaluation outside the clip, but only the first call after playing gives
// OnPause. The weight drops to 0 so that mixers pass over the node; its time keeps the last value.
void Node::Leave(const FrameInfo& info) {
    m_weight = 0;
    if (std::exchange(m_playing, false) && m_behaviour) Guarded([&] { m_behaviour->OnPause(*this, info); });
}

void Node::Describe(Class<Node>& type) {
    type.Property("graph", &Node::GetGraph)
        .Property("behaviour", &Node::GetBehaviour)
        .Property("time", &Node::Time)
        .Property("duration", &Node::Duration)
        .Property("weight", &Node::Weight)
        .Property("isPlaying", &Node::IsPlaying)
        .Property("inputCount", &Node::InputCount)
        .Method("GetInput", &Node::GetInput, Names("index"));
}

void ExposedReference::Describe(Class<ExposedReference>& type) {
    type.Constructor<>()
        .Field("exposedName", &ExposedReference::exposedName, Stored)
        .Field("defaultValue", &ExposedReference::defaultValue, Stored);
}

Graph::Graph(Director& director) : m_director(&director) {}

Ref<Graph> Graph::Build(Director& director) {
    const Ref<Graph> graph = New<Graph>(director);
    const Ref<Timeline>& timeline = director.GetTimeline();
    if (!timeline) return graph;
    SceneObject& owner = director.GetSceneObject();
    const double length = timeline->Duration();
    for (const Ref<Track>& track : timeline->Tracks()) {
        if (!track) continue;
        const auto& clips = track->Clips();
        Output& output = graph->m_outputs.emplace_back(track, nullptr);
        output.mixer =
            graph->Made(track->CreateMixer(*graph, owner, static_cast<int>(clips.size())), 0, length);
        output.mixer->m_inputs.reserve(clips.size());
        for (const Clip& clip : clips) {
            const Ref<Node> node = clip.asset ? clip.asset->Build(*graph, owner) : nullptr;
            // Each clip gives one input, even without an asset, so an input's index is its clip's
            // index in the track.
            output.mixer->m_inputs.push_back(graph->Made(node, clip.start, clip.duration));
        }
    }
    return graph;
}

// A null node, or one that belongs to another graph, is replaced by one that does nothing, so the
// loops over nodes need no null checks. OnNodeCreated comes after the start and duration are set,
// and what it throws ends the build. A mixer hears it before its inputs are added, so its
// InputCount is still 0 then.
Ref<Node> Graph::Made(Ref<Node> node, double start, double duration) {
    if (!node || node->m_graph != this) node = CreateNode(nullptr);
    node->m_start = start;
    node->m_duration = duration;
    if (node->m_behaviour) node->m_behaviour->OnNodeCreated(*node);
    return node;
}

Director* Graph::GetDirector() const {
    return m_director.Get();
}

SceneObject* Graph::Owner() const {
    return m_director ? &m_director->GetSceneObject() : nullptr;
}

Ref<Node> Graph::CreateNode(Ref<ClipBehaviour> behaviour) {
    return New<Node>(*this, std::move(behaviour));
}

Ref<EngineObject> Graph::Resolve(const ExposedReference& reference) const {
    if (m_director && !reference.exposedName.empty()) {
        // An entry whose value is null falls through to the default, just as a missing name does.
        if (Ref<EngineObject> value = m_director->GetReference(reference.exposedName)) return value;
    }
    return reference.defaultValue;
}

Ref<EngineObject> Graph::BoundTo(const Track& track) const {
    return m_director ? m_director->GetBinding(track) : nullptr;
}

void Graph::Evaluate(double time, double deltaTime) {
    if (m_destroyed) return;
    const Ref<Graph> self = this;  // a behaviour may stop the director, which lets go of its graph
    // Clears the halt that an earlier Pause left, since a resumed director evaluates the same
    // graph.
    m_halted = false;
    for (const Output& output : m_outputs) {
        // Looked up at each evaluation, so a binding set while playing takes effect without a
        // rebuild.
        const Ref<EngineObject> bound = BoundTo(*output.track);
        Node& mixer = *output.mixer;
        for (const Ref<Node>& input : mixer.m_inputs) {
            // Without this, a pause made by one behaviour would be undone for the nodes after it,
            // which would start again.
            if (m_halted) return;
            const double local = time - input->m_start;
            // The start belongs to the clip and the end does not: a clip from 0.5 lasting 2 plays
            // at 0.5 and is left at 2.5, where one that starts there takes over.
            if (local >= 0 && local < input->m_duration) {
                input->Evaluate(local, {deltaTime, 1}, bound.Get());
            } else {
                input->Leave({deltaTime, 0});
            }
        }
        if (m_halted) return;
        mixer.Evaluate(time, {deltaTime, 1}, bound.Get());
    }
}

void Graph::Pause() {
    const Ref<Graph> self = this;
    m_halted = true;
    for (const Output& output : m_outputs) {
        for (const Ref<Node>& input : output.mixer->m_inputs) input->Leave({});
        output.mixer->Leave({});
    }
}

// Marked destroyed first, so a nested call returns at once. Playing nodes get OnPause, then every
// behaviour gets OnNodeDestroyed, and only then are the links cut, so behaviours can still reach
// the graph during both notices.
void Graph::Destroy() {
    if (std::exchange(m_destroyed, true)) return;
    const Ref<Graph> self = this;
    Pause();
    for (const Output& output : m_outputs) {
        for (const Ref<Node>& node : output.mixer->m_inputs) {
            if (node->m_behaviour) Guarded([&] { node->m_behaviour->OnNodeDestroyed(*node); });
        }
        if (output.mixer->m_behaviour)
            Guarded([&] { output.mixer->m_behaviour->OnNodeDestroyed(*output.mixer); });
    }
    // Nodes point to the graph without owning it and may be held longer than it lives.
    for (const Output& output : m_outputs) {
        for (const Ref<Node>& node : output.mixer->m_inputs) node->m_graph = nullptr;
        output.mixer->m_graph = nullptr;
    }
    m_director = nullptr;
}

void Graph::Describe(Class<Graph>& type) {
    type.Property("director", &Graph::GetDirector)
        .Property("owner", &Graph::Owner)
        .Property("isDestroyed", &Graph::IsDestroyed)
        .Method("Resolve", &Graph::Resolve, Names("reference"));
}

const Described<Node> kNode("Engine.Playables.Node");
const Described<ExposedReference> kExposedReference("Engine.ExposedReference");
const Described<Graph> kGraph("Engine.Playables.Graph");

}  // namespace vorn
