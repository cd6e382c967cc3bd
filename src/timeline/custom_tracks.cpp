/*
 * Builds the nodes for the animator, command sender and message clips and carries out their effect
 * when a clip starts. For the first two kinds CreateMixer puts the track's bound object into the
 * clip assets, and Build then passes it on through the template to a copied behaviour. A message
 * clip has no target; its Build gathers a name and a body into a command instead. OnPlay works
 * from what the copied behaviour holds and reads neither the asset nor the track, so whatever it
 * needs must be in the template before the copy is made.
 */
#include "timeline/custom_tracks.h"

#include "base/types/class.h"
#include "core/app_const.h"
#include "luahost/lua_helper.h"
#include "script/lua_state.h"
#include "timeline/playable_loader.h"

namespace vorn {

// The search widens only when the step before found nothing, so an animator on the target itself
// wins over one on a child. With fromChild false, a target whose only animator sits on a child
// still gets a new one of its own. A controller that is already set is kept and animatorPath is
// ignored. If the loader returns null the animator comes back without a controller, so callers
// must not count on having one.
Ref<Animator> FindOrAddAnimator(SceneObject& target, bool fromChild, std::string_view animatorPath) {
    Ref<Animator> animator = target.GetComponent<Animator>();
    if (!animator && fromChild) animator = target.GetComponentInChildren<Animator>();
    if (!animator) animator = target.AddComponent<Animator>();
    if (!animator->Controller()) {
        if (const auto controller = PlayableLoader::LoadAssetAtPath<AnimatorController>(animatorPath)) {
            animator->SetController(controller);
        }
    }
    return animator;
}

void AnimatorPlayableBehaviour::OnPlay(Node& /*node*/, const FrameInfo& /*info*/) {
    // Both checks come before the lookup because FindOrAddAnimator can add an Animator to the
    // target, which a clip without commands should not cause.
    if (!Target || !commandList) return;
    RunCommands(commandList, FindOrAddAnimator(*Target, IsGetAnimatorFromChild, animatorPath));
}

void AnimatorPlayableBehaviour::Describe(Class<AnimatorPlayableBehaviour, ClipBehaviour>& type) {
    type.Constructor<>()
        .Field("Target", &AnimatorPlayableBehaviour::Target, Stored)
        .Field("animatorPath", &AnimatorPlayableBehaviour::animatorPath, Stored)
        .Field("IsGetAnimatorFromChild", &AnimatorPlayableBehaviour::IsGetAnimatorFromChild, Stored)
        .Field("commandList", &AnimatorPlayableBehaviour::commandList, Stored);
}

Ref<Node> AnimatorPlayableAsset::Build(Graph& graph, SceneObject& /*owner*/) {
    return BuildFromTemplate(graph, templateBehaviour, Target);
}

void AnimatorPlayableAsset::Describe(Class<AnimatorPlayableAsset, ClipAsset>& type) {
    // The stored name "template" is a C++ keyword, so the member cannot share it; renaming the
    // member is harmless, renaming the string changes the described field.
    type.Constructor<>()
        .Field("template", &AnimatorPlayableAsset::templateBehaviour, Stored)
        .Field("Target", &AnimatorPlayableAsset::Target, Stored);
}

Ref<Node> AnimatorPlayableTrack::CreateMixer(Graph& graph, SceneObject& /*owner*/, int /*inputCount*/) {
    // When no scene object is bound, the clips keep the Target they already hold. The mixer node
    // carries no behaviour, since the clips' own nodes do the work.
    HandOutBinding<AnimatorPlayableAsset>(*this, graph);
    return graph.CreateNode(nullptr);
}

void AnimatorPlayableTrack::Describe(Class<AnimatorPlayableTrack, Track>& type) {
    type.Constructor<>();
}

void CommandSenderPlayableBehavior::OnPlay(Node& /*node*/, const FrameInfo& /*info*/) {
    if (!Target || !command) return;
    // The animator is resolved as the clip starts, not when a listener runs the command, so one
    // may be added even if no listener ever responds. The lambda below holds its own references
    // instead of this behaviour, and so does not depend on the node still existing.
    const Ref<Animator> animator = FindOrAddAnimator(*Target, IsGetAnimatorFromChild, animatorPath);
    // The listeners decide when it runs; by then the animator may be gone, and the command does nothing.
    CommandSender::Invoke([command = command, animator] {
        if (command) command->DoCommand(animator);
    });
}

void CommandSenderPlayableBehavior::Describe(Class<CommandSenderPlayableBehavior, ClipBehaviour>& type) {
    type.Constructor<>()
        .Field("Target", &CommandSenderPlayableBehavior::Target, Stored)
        .Field("animatorPath", &CommandSenderPlayableBehavior::animatorPath, Stored)
        .Field("IsGetAnimatorFromChild", &CommandSenderPlayableBehavior::IsGetAnimatorFromChild, Stored)
        .Field("command", &CommandSenderPlayableBehavior::command, Stored);
}

Ref<Node> CommandSenderPlayableAsset::Build(Graph& graph, SceneObject& /*owner*/) {
    return BuildFromTemplate(graph, templateBehaviour, Target);
}

void CommandSenderPlayableAsset::Describe(Class<CommandSenderPlayableAsset, ClipAsset>& type) {
    type.Constructor<>()
        .Field("template", &CommandSenderPlayableAsset::templateBehaviour, Stored)
        .Field("Target", &CommandSenderPlayableAsset::Target, Stored);
}

Ref<Node> CommandSenderPlayableTrack::CreateMixer(Graph& graph, SceneObject& /*owner*/, int /*inputCount*/) {
    HandOutBinding<CommandSenderPlayableAsset>(*this, graph);
    return graph.CreateNode(nullptr);
}

void CommandSenderPlayableTrack::Describe(Class<CommandSenderPlayableTrack, Track>& type) {
    type.Constructor<>();
}

void MessagePlayableCommand::DoCommand() const {
    if (name.empty()) return;
    // The state is fetched for each call and not kept. A message sent while there is none is
    // dropped, not queued.
    const Ref<LuaState> state = LuaHelper::GetLuaState();
    if (!state) return;
    if (const Ref<LuaFunction> brocast = state->GetFunction(GameConst::LuaBrocast, false)) {
        const std::array<Variant, 2> arguments{Box(name), Box(body)};
        brocast->CallWith(arguments);
    }
}

void MessagePlayableCommand::Describe(Class<MessagePlayableCommand>& type) {
    type.Constructor<>()
        .Method("DoCommand", &MessagePlayableCommand::DoCommand)
        .Field("name", &MessagePlayableCommand::name)
        .Field("body", &MessagePlayableCommand::body);
}

void MessagePlayableBehaviour::OnPlay(Node& /*node*/, const FrameInfo& /*info*/) {
    // The exchange stands on the left so that it runs on every call: the first start marks the
    // behaviour as sent even when Command is null, and later starts return here.
    if (std::exchange(Sended, true) || !Command) return;
    Command->DoCommand();
}

void MessagePlayableBehaviour::Describe(Class<MessagePlayableBehaviour, ClipBehaviour>& type) {
    type.Constructor<>()
        .Field("Command", &MessagePlayableBehaviour::Command)
        .Field("Sended", &MessagePlayableBehaviour::Sended);
}

Ref<Node> MessagePlayableAsset::Build(Graph& graph, SceneObject& /*owner*/) {
    if (!templateBehaviour) return graph.CreateNode(nullptr);
    if (!exposes) exposes = New<BindableExposes>();
    // Each build makes a new command, so nodes from an earlier build keep the name and body they
    // were given. The template is only a carrier: its copy takes the reference, and Sended changes
    // on the copy, which leaves the template ready for the next build.
    const Ref<MessagePlayableCommand> command = New<MessagePlayableCommand>();
    command->name = messageName;
    for (const BindableExpose& expose : exposes->List()) {
        command->body.Set(expose.key, Box(graph.Resolve(expose.value)));
    }
    if (values) {
        values->Init();
        for (const Ref<ValueWrap>& wrap : values->wraps) {
            // Set replaces an entry with the same key, so this loop must follow the one over the
            // exposes. With an expose "hp" of 5 and a value "hp" of 9, Lua receives 9.
            if (wrap) command->body.Set(wrap->name, values->GetData(wrap->name));
        }
    }
    templateBehaviour->Command = command;
    return graph.CreateNode(templateBehaviour->Copy());
}

void MessagePlayableAsset::Describe(Class<MessagePlayableAsset, ClipAsset>& type) {
    type.Constructor<>()
        .Field("messageName", &MessagePlayableAsset::messageName, Stored)
        .Field("exposes", &MessagePlayableAsset::exposes, Stored)
        .Field("values", &MessagePlayableAsset::values, Stored)
        .Field("template", &MessagePlayableAsset::templateBehaviour, Stored);
}

void MessagePlayableMixer::Describe(Class<MessagePlayableMixer, ClipBehaviour>& type) {
    type.Constructor<>();
}

Ref<Node> MessagePlayableTrack::CreateMixer(Graph& graph, SceneObject& /*owner*/, int /*inputCount*/) {
    return graph.CreateNode(New<MessagePlayableMixer>());
}

void MessagePlayableTrack::Describe(Class<MessagePlayableTrack, Track>& type) {
    type.Constructor<>();
}

const Described<AnimatorPlayableBehaviour> kAnimatorPlayableBehaviour(
    "GameApp.Timeline.AnimatorPlayableBehaviour");
const Described<AnimatorPlayableAsset> kAnimatorPlayableAsset("GameApp.Timeline.AnimatorPlayableAsset");
const Described<AnimatorPlayableTrack> kAnimatorPlayableTrack("GameApp.Timeline.AnimatorPlayableTrack");
const Described<CommandSenderPlayableBehavior> kCommandSenderPlayableBehavior(
    "GameApp.Timeline.CommandSenderPlayableBehavior");
const Described<CommandSenderPlayableAsset> kCommandSenderPlayableAsset(
    "GameApp.Timeline.CommandSenderPlayableAsset");
const Described<CommandSenderPlayableTrack> kCommandSenderPlayableTrack(
    "GameApp.Timeline.CommandSenderPlayableTrack");
const Described<MessagePlayableCommand> kMessagePlayableCommand("GameApp.Timeline.MessagePlayableCommand");
const Described<MessagePlayableBehaviour> kMessagePlayableBehaviour(
    "GameApp.Timeline.MessagePlayableBehaviour");
const Described<MessagePlayableAsset> kMessagePlayableAsset("GameApp.Timeline.MessagePlayableAsset");
const Described<MessagePlayableMixer> kMessagePlayableMixer("GameApp.Timeline.MessagePlayableMixer");
const Described<MessagePlayableTrack> kMessagePlayableTrack("GameApp.Timeline.MessagePlayableTrack");

}  // namespace vorn
