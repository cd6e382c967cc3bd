// The game's own kinds of timeline track. When the graph is built, the animator, command sender and shader
// tracks hand the scene object bound to them to each of their clips as its target, before the clips build
// their behaviours; each behaviour is a member-wise copy of its clip's template, so it shares the template's
// lists. An animator clip runs its commands on the target's animator each time it starts playing; a command
// sender clip hands its command to the animator states that listen; a message clip sends its message to Lua
// once per build. A clip whose asset has no template does nothing.
#pragma once

#include "core/binders/bindable_values.h"
#include "playables/director.h"
#include "timeline/animator_playable_command.h"

namespace vorn {

// A clip asset with a target.
class IPlayableAsset {
public:
    virtual ~IPlayableAsset() = default;
    virtual Ref<SceneObject> GetTarget() const = 0;
    virtual void SetTarget(const Ref<SceneObject>& target) = 0;
};

// A behaviour with a target.
class IPlayableTarget {
public:
    virtual ~IPlayableTarget() = default;
    virtual Ref<SceneObject> GetTarget() const = 0;
    virtual void SetTarget(const Ref<SceneObject>& target) = 0;
};

// Gives the track's bound scene object, when a live one is bound, to each of its clips of that kind.
template <class Asset>
void HandOutBinding(const Track& track, Graph& graph) {
    const Ref<SceneObject> bound = graph.BoundTo(track).As<SceneObject>();
    if (!bound) return;
    for (const Clip& clip : track.Clips()) {
        if (const Ref<Asset> asset = clip.asset.As<Asset>()) asset->SetTarget(bound);
    }
}

// A clip's node: a copy of its template behaviour, aimed at the clip's target; an empty node without one.
template <class Behaviour>
Ref<Node> BuildFromTemplate(Graph& graph, const Ref<Behaviour>& templateBehaviour,
                            const Ref<SceneObject>& target) {
    if (!templateBehaviour) return graph.CreateNode(nullptr);
    templateBehaviour->Target = target;
    return graph.CreateNode(templateBehaviour->Copy());
}

// The animator on the target, else with `fromChild` the first on it or its active descendants, else a new
// one. One without a controller asks the editor's loader for the controller at the path.
Ref<Animator> FindOrAddAnimator(SceneObject& target, bool fromChild, std::string_view animatorPath);

class AnimatorPlayableBehaviour final : public CopiedBehaviour<AnimatorPlayableBehaviour>,
                                        public IPlayableTarget {
public:
    void OnPlay(Node& node, const FrameInfo& info) override;
    Ref<SceneObject> GetTarget() const override { return Target; }
    void SetTarget(const Ref<SceneObject>& target) override { Target = target; }

    static void Describe(Class<AnimatorPlayableBehaviour, ClipBehaviour>& type);

    Ref<SceneObject> Target;
    std::string animatorPath;
    bool IsGetAnimatorFromChild = false;
    AnimatorPlayableCommands commandList;
};

class AnimatorPlayableAsset final : public ClipAsset, public IPlayableAsset {
public:
    Ref<Node> Build(Graph& graph, SceneObject& owner) override;
    Ref<SceneObject> GetTarget() const override { return Target; }
    void SetTarget(const Ref<SceneObject>& target) override { Target = target; }

    static void Describe(Class<AnimatorPlayableAsset, ClipAsset>& type);

    Ref<SceneObject> Target;
    Ref<AnimatorPlayableBehaviour> templateBehaviour = New<AnimatorPlayableBehaviour>();
};

class AnimatorPlayableTrack final : public Track {
public:
    Ref<Node> CreateMixer(Graph& graph, SceneObject& owner, int inputCount) override;

    static void Describe(Class<AnimatorPlayableTrack, Track>& type);
};

class CommandSenderPlayableBehavior final : public CopiedBehaviour<CommandSenderPlayableBehavior>,
                                            public IPlayableTarget {
public:
    void OnPlay(Node& node, const FrameInfo& info) override;
    Ref<SceneObject> GetTarget() const override { return Target; }
    void SetTarget(const Ref<SceneObject>& target) override { Target = target; }

    static void Describe(Class<CommandSenderPlayableBehavior, ClipBehaviour>& type);

    Ref<SceneObject> Target;
    std::string animatorPath;
    bool IsGetAnimatorFromChild = false;
    Ref<AnimatorPlayableCommand> command;
};

class CommandSenderPlayableAsset final : public ClipAsset, public IPlayableAsset {
public:
    Ref<Node> Build(Graph& graph, SceneObject& owner) override;
    Ref<SceneObject> GetTarget() const override { return Target; }
    void SetTarget(const Ref<SceneObject>& target) override { Target = target; }

    static void Describe(Class<CommandSenderPlayableAsset, ClipAsset>& type);

    Ref<SceneObject> Target;
    Ref<CommandSenderPlayableBehavior> templateBehaviour = New<CommandSenderPlayableBehavior>();
};

class CommandSenderPlayableTrack final : public Track {
public:
    Ref<Node> CreateMixer(Graph& graph, SceneObject& owner, int inputCount) override;

    static void Describe(Class<CommandSenderPlayableTrack, Track>& type);
};

class MessagePlayableCommand final : public Object {
public:
    using Body = Map<std::string, Variant>;

    // Calls Lua's "Event.Brocast" with the name and the body. Nothing without a name or a Lua state; a
    // missing function is passed over quietly.
    void DoCommand() const;

    static void Describe(Class<MessagePlayableCommand>& type);

    std::string name;
    Body body;
};

class MessagePlayableBehaviour final : public CopiedBehaviour<MessagePlayableBehaviour> {
public:
    // Once for each behaviour, that is once for each build of the graph.
    void OnPlay(Node& node, const FrameInfo& info) override;

    static void Describe(Class<MessagePlayableBehaviour, ClipBehaviour>& type);

    Ref<MessagePlayableCommand> Command;
    bool Sended = false;
};

class MessagePlayableAsset final : public ClipAsset {
public:
    // Fills the command's body from the exposes, resolved in the graph, then from the values, so that a
    // value overrides an expose of its name.
    Ref<Node> Build(Graph& graph, SceneObject& owner) override;

    static void Describe(Class<MessagePlayableAsset, ClipAsset>& type);

    std::string messageName;
    Ref<BindableExposes> exposes;
    Ref<BindableValues> values;
    Ref<MessagePlayableBehaviour> templateBehaviour = New<MessagePlayableBehaviour>();
};

// One input for each clip; it does nothing.
class MessagePlayableMixer final : public CopiedBehaviour<MessagePlayableMixer> {
public:
    static void Describe(Class<MessagePlayableMixer, ClipBehaviour>& type);
};

class MessagePlayableTrack final : public Track {
public:
    Ref<Node> CreateMixer(Graph& graph, SceneObject& owner, int inputCount) override;

    static void Describe(Class<MessagePlayableTrack, Track>& type);
};

}  // namespace vorn
