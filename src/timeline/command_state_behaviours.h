// Animator state behaviours that run animator commands at a chosen moment of their state: on entering, on
// leaving, a given time before the state's end, or at a given fraction of it; and two that listen to the
// timeline's command sender during the state and run the command they receive at once or when the state is
// left. They are content of animator controllers.
#pragma once

#include "animation/state_behaviour.h"
#include "timeline/animator_playable_command.h"

namespace vorn {

// The state's length times what is left of its normalised time; below 0 past a looping state's first pass.
float RemainingTime(const PlayingState& state);

class DoCommandOnEnter final : public StateBehaviour {
public:
    void OnStateEntered(Animator& animator, const PlayingState& state, int layer) override;

    static void Describe(Class<DoCommandOnEnter, StateBehaviour>& type);

    AnimatorPlayableCommands commandList;
};

class DoCommandOnExit final : public StateBehaviour {
public:
    void OnStateExited(Animator& animator, const PlayingState& state, int layer) override;

    static void Describe(Class<DoCommandOnExit, StateBehaviour>& type);

    AnimatorPlayableCommands commandList;
};

// Once each visit, on the first frame with at most `LaveTime` seconds left.
class DoCommandOnTimeLave final : public StateBehaviour {
public:
    void OnStateEntered(Animator& animator, const PlayingState& state, int layer) override;
    void OnStateUpdated(Animator& animator, const PlayingState& state, int layer) override;

    static void Describe(Class<DoCommandOnTimeLave, StateBehaviour>& type);

    AnimatorPlayableCommands commandList;
    float LaveTime = 2.0f;
    bool hasDone = false;
};

// Once each visit, on the first frame at or past `Percent` of the state.
class DoCommandOnUpdatePercent final : public StateBehaviour {
public:
    void OnStateEntered(Animator& animator, const PlayingState& state, int layer) override;
    void OnStateUpdated(Animator& animator, const PlayingState& state, int layer) override;

    static void Describe(Class<DoCommandOnUpdatePercent, StateBehaviour>& type);

    AnimatorPlayableCommands commandList;
    float Percent = 0.5f;
    bool hasDone = false;
};

// Takes at most one command while it listens: runs it at once, or with `InvokeOnReceive` off when the state
// is left. What it received in an earlier visit is forgotten on entering.
class ReceiveCommandOnEnter : public StateBehaviour {
public:
    void OnStateEntered(Animator& animator, const PlayingState& state, int layer) override;
    void OnStateExited(Animator& animator, const PlayingState& state, int layer) override;
    void OnDestroy() override { StopListening(); }

    static void Describe(Class<ReceiveCommandOnEnter, StateBehaviour>& type);

    bool InvokeOnReceive = true;
    CommandSender::Command actionReceived;

protected:
    void StartListening();
    void StopListening();

private:
    void OnReceive(CommandSender::Command action);
};

// Listens from the first frame with at most `LaveTime` seconds left.
class ReceiveCommandOnTimeLave final : public ReceiveCommandOnEnter {
public:
    void OnStateEntered(Animator& animator, const PlayingState& state, int layer) override;
    void OnStateUpdated(Animator& animator, const PlayingState& state, int layer) override;

    static void Describe(Class<ReceiveCommandOnTimeLave, ReceiveCommandOnEnter>& type);

    float LaveTime = 2.0f;
    bool hasDone = false;
};

}  // namespace vorn
