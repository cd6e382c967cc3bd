// One build of a timeline for its director. Each track gives a mixer node, made first, whose inputs are the
// nodes of the track's clips in order. The director evaluates the graph at its own time once a frame, and
// takes it down when it stops; playing again builds a new one.
#pragma once

#include "playables/clip_behaviour.h"
#include "scene/scene_object.h"

namespace vorn {

class Director;
class Graph;
class Track;

class Node final : public Object {
public:
    Node(Graph& graph, Ref<ClipBehaviour> behaviour);

    // Null once the director has taken the graph down.
    Graph* GetGraph() const { return m_graph; }
    // Null for a node that does nothing of its own.
    const Ref<ClipBehaviour>& GetBehaviour() const { return m_behaviour; }

    // Seconds from the start of the node's clip, and the clip's length. A mixer's are its timeline's.
    double Time() const { return m_time; }
    double Duration() const { return m_duration; }
    float Weight() const { return m_weight; }
    // It has had its start notice and has not been left since.
    bool IsPlaying() const { return m_playing; }

    int InputCount() const { return static_cast<int>(m_inputs.size()); }
    Ref<Node> GetInput(int index) const;

    static void Describe(Class<Node>& type);

private:
    friend class Graph;

    // Gives the notices that the node's place in time and the graph's state call for, then its frame.
    void Evaluate(double time, const FrameInfo& info, EngineObject* bound);
    void Leave(const FrameInfo& info);

    Graph* m_graph;
    Ref<ClipBehaviour> m_behaviour;
    double m_start = 0;
    double m_duration = 0;
    double m_time = 0;
    float m_weight = 0;
    bool m_playing = false;
    std::vector<Ref<Node>> m_inputs;
};

// A reference that content makes by name, so that one timeline can serve several scenes: the director's
// reference table gives the object for the name, else the fallback counts.
struct ExposedReference {
    static void Describe(Class<ExposedReference>& type);

    std::string exposedName;
    Ref<EngineObject> defaultValue;
};

class Graph final : public Object {
public:
    // A track and the mixer that it made.
    struct Output {
        Ref<Track> track;
        Ref<Node> mixer;
    };

    // The director's timeline, built. What the tracks and clips throw while they build propagates.
    static Ref<Graph> Build(Director& director);

    // Null once the director is gone.
    Director* GetDirector() const;
    SceneObject* Owner() const;
    const std::vector<Output>& Outputs() const { return m_outputs; }
    bool IsDestroyed() const { return m_destroyed; }

    // A node of this graph for the behaviour; none gives one that does nothing of its own.
    Ref<Node> CreateNode(Ref<ClipBehaviour> behaviour);
    // What the director's table gives for the reference's name, else its fallback.
    Ref<EngineObject> Resolve(const ExposedReference& reference) const;
    // What the director binds to the track, when that is alive.
    Ref<EngineObject> BoundTo(const Track& track) const;

    // For the director: plays every node at the time; pauses those that play; takes the graph down. A
    // behaviour may do any of the three to its own graph from inside another.
    void Evaluate(double time, double deltaTime);
    void Pause();
    void Destroy();

    static void Describe(Class<Graph>& type);

    // Through Build.
    explicit Graph(Director& director);

private:
    Ref<Node> Made(Ref<Node> node, double start, double duration);

    Ref<Director> m_director;
    // The outputs and the inputs never change once built, so the loops over them hold whatever the
    // behaviours do; a pause or a stop halts the evaluation in progress.
    std::vector<Output> m_outputs;
    bool m_destroyed = false;
    bool m_halted = false;
};

}  // namespace vorn
