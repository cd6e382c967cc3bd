/*
 * Reacts to an animator entering, updating or leaving a state, either by running a stored command
 * list or by taking a command from CommandSender. The behaviours that act part way through a state
 * share a pattern: `hasDone` is cleared on entering, tested on each update and set once they have
 * acted. The two receivers share the listening code of ReceiveCommandOnEnter, which puts OnReceive
 * on the process-wide listener list and takes it off after a command, on leaving the state or on
 * destruction.
 */
#include "timeline/command_state_behaviours.h"

#include "base/types/class.h"

namespace vorn {

float RemainingTime(const PlayingState& state) {
    // A state of 4 seconds at normalised time 0.75 has 4 * 0.25 = 1 second left; at 1.5, in its
    // second pass, the result is -2.
    return state.length * (1 - state.normalizedTime);
}

void DoCommandOnEnter::OnStateEntered(Animator& animator, const PlayingState& /*state*/, int /*layer*/) {
    RunCommands(commandList, animator);
}

void DoCommandOnEnter::Describe(Class<DoCommandOnEnter, StateBehaviour>& type) {
    type.Constructor<>().Field("commandList", &DoCommandOnEnter::commandList, Stored);
}

void DoCommandOnExit::OnStateExited(Animator& animator, const PlayingState& /*state*/, int /*layer*/) {
    RunCommands(commandList, animator);
}

void DoCommandOnExit::Describe(Class<DoCommandOnExit, StateBehaviour>& type) {
    type.Constructor<>().Field("commandList", &DoCommandOnExit::commandList, Stored);
}

void DoCommandOnTimeLave::OnStateEntered(Animator& /*animator*/, const PlayingState& /*state*/,
                                         int /*layer*/) {
    // Without this reset the commands would run on the first visit only.
    hasDone = false;
}

void DoCommandOnTimeLave::OnStateUpdated(Animator& animator, const PlayingState& state, int /*layer*/) {
    // With 2 seconds for `LaveTime` and a state of 8 seconds, the list runs from normalised time
    // 0.75 on, where 8 * 0.25 = 2. A state no longer than `LaveTime` runs it on its first update,
    // and one left earlier does not run it at all.
    if (RemainingTime(state) > LaveTime || hasDone) return;
    RunCommands(commandList, animator);
    hasDone = true;
}

void DoCommandOnTimeLave::Describe(Class<DoCommandOnTimeLave, StateBehaviour>& type) {
    type.Constructor<>()
        .Field("commandList", &DoCommandOnTimeLave::commandList, Stored)
        .Field("LaveTime", &DoCommandOnTimeLave::LaveTime, Stored)
        .Field("hasDone", &DoCommandOnTimeLave::hasDone);
}

void DoCommandOnUpdatePercent::OnStateEntered(Animator& /*animator*/, const PlayingState& /*state*/,
                                              int /*layer*/) {
    hasDone = false;
}

void DoCommandOnUpdatePercent::OnStateUpdated(Animator& animator, const PlayingState& state, int /*layer*/) {
    // `Percent` is a fraction, so 0.5 means half way. If updates fall at 0.48 and 0.53, the list
    // runs at 0.53. In a looping state it does not run again on later passes, because the flag is
    // cleared only on entering.
    if (state.normalizedTime < Percent || hasDone) return;
    RunCommands(commandList, animator);
    hasDone = true;
}

void DoCommandOnUpdatePercent::Describe(Class<DoCommandOnUpdatePercent, StateBehaviour>& type) {
    type.Constructor<>()
        .Field("commandList", &DoCommandOnUpdatePercent::commandList, Stored)
        .Field("Percent", &DoCommandOnUpdatePercent::Percent, Stored)
        .Field("hasDone", &DoCommandOnUpdatePercent::hasDone);
}

void ReceiveCommandOnEnter::OnStateEntered(Animator& /*animator*/, const PlayingState& /*state*/,
                                           int /*layer*/) {
    actionReceived = nullptr;
    StartListening();
}

void ReceiveCommandOnEnter::OnStateExited(Animator& /*animator*/, const PlayingState& /*state*/,
                                          int /*layer*/) {
    // With `InvokeOnReceive` on, the command has already run in OnReceive and must not run twice.
    // The exchange empties the field before the call, so the command is no longer held while it
    // runs.
    if (!InvokeOnReceive && actionReceived) std::exchange(actionReceived, nullptr)();
    // Needed when no command came during the visit, since the listener is then still on the list
    // and would take a command meant for a later state.
    StopListening();
}

void ReceiveCommandOnEnter::StartListening() {
    CommandSender::AddListener({this, &ReceiveCommandOnEnter::OnReceive});
}

void ReceiveCommandOnEnter::StopListening() {
    CommandSender::RemoveListener({this, &ReceiveCommandOnEnter::OnReceive});
}

void ReceiveCommandOnEnter::OnReceive(CommandSender::Command action) {
    // Kept even when it is run at once, so the field shows the last command received until the
    // state is next entered.
    actionReceived = action;
    if (action && InvokeOnReceive) action();
    // Ends listening after one call, even if the command was empty. Doing this in the middle of
    // CommandSender::Invoke is possible because Invoke walks a copy of the list.
    StopListening();
}

void ReceiveCommandOnEnter::Describe(Class<ReceiveCommandOnEnter, StateBehaviour>& type) {
    type.Constructor<>().Field("InvokeOnReceive", &ReceiveCommandOnEnter::InvokeOnReceive, Stored);
}

void ReceiveCommandOnTimeLave::OnStateEntered(Animator& /*animator*/, const PlayingState& /*state*/,
                                              int /*layer*/) {
    // Repeats the base class's reset instead of calling its OnStateEntered, which would start
    // listening at once.
    actionReceived = nullptr;
    hasDone = false;
}

void ReceiveCommandOnTimeLave::OnStateUpdated(Animator& /*animator*/, const PlayingState& state,
                                              int /*layer*/) {
    // Here `hasDone` means that listening has begun, not that a command has come. Without it each
    // later update would add the listener again, even after a command had been taken.
    if (hasDone || RemainingTime(state) > LaveTime) return;
    StartListening();
    hasDone = true;
}

void ReceiveCommandOnTimeLave::Describe(Class<ReceiveCommandOnTimeLave, ReceiveCommandOnEnter>& type) {
    // `InvokeOnReceive` is not listed because the base class describes it.
    type.Constructor<>()
        .Field("LaveTime", &ReceiveCommandOnTimeLave::LaveTime, Stored)
        .Field("hasDone", &ReceiveCommandOnTimeLave::hasDone);
}

const Described<DoCommandOnEnter> kDoCommandOnEnter("DoCommandOnEnter");
const Described<DoCommandOnExit> kDoCommandOnExit("DoCommandOnExit");
const Described<DoCommandOnTimeLave> kDoCommandOnTimeLave("DoCommandOnTimeLave");
const Described<DoCommandOnUpdatePercent> kDoCommandOnUpdatePercent("DoCommandOnUpdatePercent");
const Described<ReceiveCommandOnEnter> kReceiveCommandOnEnter("ReceiveCommandOnEnter");
const Described<ReceiveCommandOnTimeLave> kReceiveCommandOnTimeLave("ReceiveCommandOnTimeLave");

}  // namespace vorn
