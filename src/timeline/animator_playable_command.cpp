/*
 * Holds two mechanisms. An AnimatorPlayableCommand applies one stored instruction to an animator,
 * and RunCommands does so for a whole list. CommandSender is separate: it passes plain callables,
 * not those objects, to listeners kept in one Global object that the whole process shares.
 */
#include "timeline/animator_playable_command.h"

#include "base/immortal.h"
#include "base/types/class.h"

namespace vorn {
namespace {

struct Listeners {
    CommandSender::Listener commands;
};

}  // namespace

void AnimatorPlayableCommand::DoCommand(const Ref<Animator>& animator) const {
    if (paramName.empty() || !animator) return;
    // `paramName` is a parameter's name for the first four types and a state's name for PlayState.
    // Only the value that fits the type is read: SetFloat with "speed" and `valueFloat1` 1.5 sets
    // "speed" to 1.5 and ignores `valueInt1` and `valueBool1`. A number without a case, such as 4,
    // does nothing.
    switch (type) {
        case CommandType::SetInteger: return animator->SetInteger(paramName, valueInt1);
        case CommandType::SetFloat: return animator->SetFloat(paramName, valueFloat1);
        case CommandType::SetBool: return animator->SetBool(paramName, valueBool1);
        case CommandType::SetTrigger: return animator->SetTrigger(paramName);
        case CommandType::PlayState: return animator->Play(paramName);
    }
}

void AnimatorPlayableCommand::Describe(Class<AnimatorPlayableCommand>& type) {
    type.Constructor<>()
        .Method("DoCommand", &AnimatorPlayableCommand::DoCommand, Names("animator"))
        .Field("paramName", &AnimatorPlayableCommand::paramName, Stored)
        .Field("type", &AnimatorPlayableCommand::type, Stored)
        .Field("valueInt1", &AnimatorPlayableCommand::valueInt1, Stored)
        .Field("valueFloat1", &AnimatorPlayableCommand::valueFloat1, Stored)
        .Field("valueBool1", &AnimatorPlayableCommand::valueBool1, Stored);
}

void RunCommands(const AnimatorPlayableCommands& commands, const Ref<Animator>& animator) {
    if (!commands) return;
    for (const Ref<AnimatorPlayableCommand>& command : commands) {
        // An empty entry is skipped and the rest of the list still runs.
        if (command) command->DoCommand(animator);
    }
}

void CommandSender::AddListener(const Listener& callback) {
    Global<Listeners>().commands += callback;
}

void CommandSender::RemoveListener(const Listener& callback) {
    Global<Listeners>().commands -= callback;
}

void CommandSender::Invoke(const Command& call) {
    // Works on a copy because a listener may remove itself while it is being called, as
    // ReceiveCommandOnEnter::OnReceive does. Walking the shared list itself would let it change
    // during the loop.
    const Listener commands = Global<Listeners>().commands;
    commands(call);
}

int CommandSender::ListenerCount() {
    return static_cast<int>(Global<Listeners>().commands.Entries().size());
}

using CommandType = AnimatorPlayableCommand::CommandType;
// The names are listed apart from the enum, so a new command type needs an entry here as well as a
// case in DoCommand.
const DescribedEnum<CommandType> kCommandType("GameApp.Timeline.AnimatorPlayableCommand.CommandType",
                                              {{"SetInteger", CommandType::SetInteger},
                                               {"SetFloat", CommandType::SetFloat},
                                               {"SetBool", CommandType::SetBool},
                                               {"SetTrigger", CommandType::SetTrigger},
                                               {"PlayState", CommandType::PlayState}});
const Described<AnimatorPlayableCommand> kAnimatorPlayableCommand("GameApp.Timeline.AnimatorPlayableCommand");

}  // namespace vorn
