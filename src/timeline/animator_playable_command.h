// One animator instruction, which timeline clips and animator states run, and the process-wide sender through
// which a timeline hands commands to the animator states that listen for them.
#pragma once

#include "animation/animator.h"
#include "base/types/collections.h"

namespace vorn {

class AnimatorPlayableCommand final : public Object {
public:
    // 4 to 9 are no commands.
    enum class CommandType { SetInteger = 0, SetFloat = 1, SetBool = 2, SetTrigger = 3, PlayState = 10 };

    // Nothing without a parameter name, or on an animator that is gone.
    void DoCommand(const Ref<Animator>& animator) const;

    static void Describe(Class<AnimatorPlayableCommand>& type);

    std::string paramName;
    CommandType type = CommandType::SetInteger;
    int valueInt1 = 0;
    float valueFloat1 = 0;
    bool valueBool1 = false;
};

using AnimatorPlayableCommands = List<Ref<AnimatorPlayableCommand>>;

// Runs every command of the list on the animator, in order. Nothing for no list.
void RunCommands(const AnimatorPlayableCommands& commands, const Ref<Animator>& animator);

class CommandSender {
public:
    using Command = Action<>;
    using Listener = Action<Command>;

    CommandSender() = delete;

    static void AddListener(const Listener& callback);
    // The last added callback equal to it: the same target and method.
    static void RemoveListener(const Listener& callback);
    // Hands the command to each listener in the order they were added. Listeners added or removed meanwhile
    // count from the next call.
    static void Invoke(const Command& call);
    static int ListenerCount();
};

}  // namespace vorn
