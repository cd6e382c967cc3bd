/*
 * Runs a frame as a fixed sequence of stages, with the behaviours' hooks and the routines between
 * them. Work joins through At, which hands out a slot and marks its stage as changed; Run then
 * joins that stage's slots again before it calls them. Post is the one way in that takes a lock,
 * so the slots and flags belong to the thread that runs Step.
 */
#include "scene/frame_loop.h"

#include <array>
#include <mutex>
#include <span>

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/profiler_markers.h"
#include "scene/scene_manager.h"
#include "scene/tick_lists.h"

namespace vorn {
namespace {

// Counts the stages from the last enumerator, so Shutdown must stay last: 6 + 1 = 7 stages, and 7
// * 32 = 224 slots.
constexpr int kStages = static_cast<int>(Stage::Shutdown) + 1;

struct LoopState {
    std::array<Action<>, kStages * kSlotsPerStage> slots;
    // Each stage's slots joined in order, made again after a change, so that a stage runs as one delegate.
    std::array<Action<>, kStages> stages;
    std::array<bool, kStages> changed{};
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
    bool paused = false;
    bool focused = true;
};

void Run(Stage stage) {
    LoopState& state = Global<LoopState>();
    const auto index = static_cast<std::size_t>(stage);
    // The flag is cleared before the join, so a later call of At marks the stage anew. Physics,
    // stage 2, joins slots 64 to 95.
    if (std::exchange(state.changed[index], false)) {
        Action<> joined;
        for (const Action<>& work : std::span(state.slots.begin() + FirstSlot(stage), kSlotsPerStage)) {
            joined += work;
        }
        state.stages[index] = std::move(joined);
    }
    state.stages[index].InvokeGuarded();
}

std::vector<std::function<void()>> TakePosted() {
    LoopState& state = Global<LoopState>();
    const std::lock_guard lock(state.postedMutex);
    // Takes the whole list and frees the lock before anything runs, so posted work may itself call
    // Post; that work then waits for the next frame.
    return std::exchange(state.posted, {});
}

}  // namespace

void FrameLoop::Step() {
    TickLists& behaviours = TickLists::Instance();
    ProfilerFrames::EndFrame();
    Time::BeginFrame();
    behaviours.BeginFrame();

    Run(Stage::Input);
    Run(Stage::Events);
    for (const std::function<void()>& work : TakePosted()) Guarded(work);
    while (Time::NextPhysicsStep()) {
        behaviours.RunFixedUpdate();
        Run(Stage::Physics);
    }

    behaviours.RunUpdate();
    RunningRoutine::ResumeAll(Wait::Phase::AfterUpdate);
    Run(Stage::Animation);
    behaviours.RunLateUpdate();

    behaviours.RunStarts();
    Run(Stage::Canvas);
    Run(Stage::Draw);
    RunningRoutine::ResumeAll(Wait::Phase::EndOfFrame);
    EngineObject::FinishDestruction();
}

Action<>& FrameLoop::At(Slot slot) {
    LoopState& state = Global<LoopState>();
    // Marks the stage even if the caller only reads, since the reference allows a change. Slot 66
    // gives 66 / 32 = 2, Physics. Call At for each change: one made later through a kept reference
    // goes unnoticed.
    state.changed[static_cast<std::size_t>(slot) / kSlotsPerStage] = true;
    return state.slots[static_cast<std::size_t>(slot)];
}

void FrameLoop::Post(std::function<void()> work) {
    LoopState& state = Global<LoopState>();
    const std::lock_guard lock(state.postedMutex);
    state.posted.push_back(std::move(work));
}

void FrameLoop::SetPaused(bool paused) {
    if (std::exchange(Global<LoopState>().paused, paused) == paused) return;
    Broadcast([&](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void FrameLoop::SetFocused(bool focused) {
    if (std::exchange(Global<LoopState>().focused, focused) == focused) return;
    Broadcast([&](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

bool FrameLoop::IsFocused() {
    return Global<LoopState>().focused;
}

void FrameLoop::Shutdown() {
    Broadcast([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
    SceneManager::DestroyEverything();
    RunningRoutine::StopAll();
    EngineObject::FinishDestruction();
    Run(Stage::Shutdown);
    // Drops what is still posted without running it; the last pass comes after that and after the
    // Shutdown stage.
    TakePosted();
    EngineObject::FinishDestruction();
}

void FrameLoop::Broadcast(const std::function<void(Behaviour&)>& tell) {
    // Gathers everyone before the first call, since a hook may change the hierarchy that is being
    // walked.
    std::vector<Ref<Behaviour>> behaviours;
    for (const Ref<SceneObject>& root : SceneManager::AllRoots()) {
        std::ranges::move(root->GetComponentsInChildren<Behaviour>(), std::back_inserter(behaviours));
    }
    for (const Ref<Behaviour>& behaviour : behaviours) {
        if (behaviour && behaviour->HearsEvents()) Guarded([&] { tell(*behaviour); });
    }
}

}  // namespace vorn
