/*
 * Runs an animator controller's layers through their states, transitions and cross-fades, and
 * blends the clips into one pose on the scene object. The public methods work on a Playing, which
 * Live binds from the controller when first needed and which SetController and Rebind throw away.
 * Each frame AdvanceAll calls Step on the listed animators; Step advances every layer, samples
 * them together and then tells the state behaviours. Events and behaviours may call back into the
 * animator at many of these points, so Step holds the Playing, and code that follows such a call
 * looks again at what plays.
 */
#include "animation/animator.h"

#include <cmath>

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/log.h"
#include "base/maths/scalar.h"
#include "base/scope_exit.h"
#include "base/types/class.h"
#include "scene/frame_loop.h"

namespace vorn {
namespace {

// A state without a clip lasts this long, so that its normalised time and its exit time still mean something.
constexpr float kEmptyStateLength = 1;

// The pointers don't own their animators. Each animator's m_place is its index here, and
// OnDisable, which the destructor also calls, takes it out. During a walk an entry is only set to
// null, so that the others keep their places.
struct Animators {
    std::vector<Animator*> advancing;
    bool hooked = false;
    bool walking = false;
};

// A NaN or an infinity would carry over into every later sum of a time or a weight, so it is
// refused at the door.
void CheckFinite(float value, std::string_view what) {
    if (!std::isfinite(value)) throw Error("the animator refuses {} for {}", value, what);
}

}  // namespace

// The controller in bound form, for one animator: names have become indices and hashes, and beside
// them stands what changes as it plays. It is replaced as a whole, never bound again in place.
struct Animator::Playing {
    struct Parameter {
        std::string name;
        AnimatorControllerParameterType type;
        // A float holds whole numbers exactly up to 16,777,216; larger ints may come back rounded.
        // Flags and triggers are 0 or 1.
        float number = 0;  // ints and flags too, as numbers
    };

    struct Transition {
        // Points into the layers that `source` keeps alive, as do the conditions and the states'
        // data.
        const AnimatorStateTransition* data;
        int destination;
        std::vector<std::pair<int, const AnimatorCondition*>> conditions;  // by parameter
    };

    struct State {
        const AnimatorState* data;
        int machine;  // its sub-state machine, or -1
        BoundClip clip;
        // Always above zero once bound, since times are divided by it.
        float length;
        bool loops;
        int pathHash, nameHash, tagHash;
        std::vector<Ref<StateBehaviour>> behaviours;
        std::vector<Transition> transitions;
    };

    // A state that plays, and where it is.
    struct Run {
        // An index into the layer's states, or -1 when nothing plays here.
        int state = -1;
        float time = 0;  // seconds of the clip since it began, on through its loops
        // Set until the first events are sent, so that an event exactly at the starting time is
        // not missed.
        bool fresh = true;
    };

    struct Layer {
        std::vector<State> states;
        // Shares its indices with machineHashes; State::machine points into both.
        std::vector<std::vector<Ref<StateBehaviour>>> machineBehaviours;
        std::vector<int> machineHashes;
        std::vector<Transition> anyState;
        int defaultState = 0;
        float weight = 1;
        bool ikPass = false;
        // When `next` has a state a cross-fade is under way: `current` is fading out and `next`
        // in. Otherwise `current` plays alone.
        Run current, next;
        float faded = 0, fade = 0;  // seconds of the cross-fade, and its length
    };

    Playing(Animator& animator, const Ref<AnimatorController>& controller);
    ~Playing();

    int FindParameter(std::string_view name, AnimatorControllerParameterType type) const;
    std::pair<int, int> FindState(std::string_view name, int layer) const;
    PlayingState InfoOf(const Layer& layer, const Run& run) const;

    void Advance(float seconds);
    void AdvanceLayer(int index, float seconds);
    void Enter(int layer, int state, float normalizedTime, float fade);
    void Finish(int layer);
    bool Allows(const Transition& transition, const Run& from, float before, float length) const;
    void Take(int layer, const Transition& transition);
    void Sample();
    void Notify(int index, void (StateBehaviour::*notice)(Animator&, const PlayingState&, int),
                const Run& run);
    void NotifyMachine(int index, int machine, void (StateBehaviour::*notice)(Animator&, int));

    Animator& animator;
    Ref<AnimatorController> controller;
    // What the states point into, which stays while the controller changes.
    std::shared_ptr<const std::vector<AnimatorControllerLayer>> source;
    Pose pose;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    // Working room for SendClipEvents, kept so that its storage is used again.
    std::vector<AnimationEvent> due;
};

Animator::Playing::Playing(Animator& owner, const Ref<AnimatorController>& played)
    : animator(owner), controller(played), source(played->SharedLayers()), pose(owner.GetSceneObject()) {
    for (const AnimatorControllerParameter& parameter : played->Parameters()) {
        // Each type reads its own default; a flag or a trigger becomes 0 or 1.
        const float number = parameter.type == AnimatorControllerParameterType::Float ? parameter.defaultFloat
                             : parameter.type == AnimatorControllerParameterType::Int
                                 ? static_cast<float>(parameter.defaultInt)
                                 : static_cast<float>(parameter.defaultBool);
        parameters.push_back({parameter.name, parameter.type, number});
    }

    // The animator's own instances, awake.
    const auto copies = [](const std::vector<Ref<StateBehaviour>>& authored) {
        std::vector<Ref<StateBehaviour>> behaviours;
        for (const Ref<StateBehaviour>& behaviour : authored) {
            if (!behaviour) continue;
            // Each animator gets copies, so that what a behaviour remembers isn't shared with
            // other animators of the same controller. Empty entries are dropped, so later loops
            // need not test for them.
            const Ref<StateBehaviour>& copy = behaviours.emplace_back(behaviour->Copy());
            // m_playing isn't set yet, so a behaviour that reaches Live from here meets its throw
            // instead of binding a second time.
            Guarded([&] { copy->Awake(); });
        }
        return behaviours;
    };
    const auto bindState = [&](Layer& layer, const std::string& prefix, const AnimatorState& state,
                               int machine) {
        const Ref<AnimationClip>& clip = state.clip;
        std::vector<Ref<StateBehaviour>> behaviours = copies(state.behaviours);
        layer.states.push_back({&state,
                                machine,
                                pose.Bind(clip),
                                clip ? clip->Length() : kEmptyStateLength,
                                clip && clip->Loops(),
                                HashOf(prefix + state.name),
                                HashOf(state.name),
                                HashOf(state.tag),
                                std::move(behaviours),
                                {}});
        // A clip whose keys are all at time 0 has length 0, which would make the divisions by
        // length meaningless.
        if (layer.states.back().length <= 0) layer.states.back().length = kEmptyStateLength;
    };
    for (const AnimatorControllerLayer& data : *source) {
        Layer& layer = layers.emplace_back();
        // The first layer has full weight at the start, whatever its data says.
        layer.weight = layers.size() == 1 ? 1 : data.defaultWeight;
        layer.ikPass = data.ikPass;
        // In a layer "Base", a state "Run" has the path "Base.Run"; within a sub-state machine
        // "Move" it is "Base.Move.Run". The layer's own states come first in the list, so
        // FindState meets them first when a short name occurs twice.
        for (const AnimatorState& state : data.states) bindState(layer, data.name + ".", state, -1);
        for (const AnimatorSubStateMachine& machine : data.stateMachines) {
            const int index = static_cast<int>(layer.machineHashes.size());
            layer.machineHashes.push_back(HashOf(data.name + "." + machine.name));
            layer.machineBehaviours.push_back(copies(machine.behaviours));
            for (const AnimatorState& state : machine.states) {
                bindState(layer, data.name + "." + machine.name + ".", state, index);
            }
        }
    }

    // The controller has been checked, so every name is there.
    for (std::size_t index = 0; index < layers.size(); ++index) {
        Layer& layer = layers[index];
        const auto transitionsOf = [&](const std::vector<AnimatorStateTransition>& data) {
            std::vector<Transition> transitions;
            for (const AnimatorStateTransition& transition : data) {
                Transition& bound = transitions.emplace_back(
                    &transition, FindState(transition.destinationState, static_cast<int>(index)).second);
                for (const AnimatorCondition& condition : transition.conditions) {
                    const auto found = std::ranges::find(parameters, condition.parameter, &Parameter::name);
                    bound.conditions.emplace_back(static_cast<int>(found - parameters.begin()), &condition);
                }
            }
            return transitions;
        };
        for (State& state : layer.states) state.transitions = transitionsOf(state.data->transitions);
        layer.anyState = transitionsOf((*source)[index].anyStateTransitions);
        // Without a named default the layer starts in its first state, index 0; a layer with no
        // states gets -1 and never plays.
        if (!(*source)[index].defaultState.empty()) {
            layer.defaultState = FindState((*source)[index].defaultState, static_cast<int>(index)).second;
        }
        if (layer.states.empty()) layer.defaultState = -1;
    }
}

// Name and type must both match: asking for a Float under the name of an Int logs a warning and
// gives -1.
int Animator::Playing::FindParameter(std::string_view name, AnimatorControllerParameterType type) const {
    const auto found = std::ranges::find_if(parameters, [&](const Parameter& parameter) {
        return parameter.name == name && parameter.type == type;
    });
    if (found != parameters.end()) return static_cast<int>(found - parameters.begin());
    Log::Warning("the animator of {} has no parameter \"{}\" of that type",
                 animator.GetSceneObject().ToString(), name);
    return -1;
}

// Takes a short name or a full path, compared by hash. With `only` below 0 it searches the layers
// in order and the first match wins. Gives the layer and the state, or -1 for both.
std::pair<int, int> Animator::Playing::FindState(std::string_view name, int only) const {
    const int hash = HashOf(name);
    for (int index = 0; index < static_cast<int>(layers.size()); ++index) {
        if (only >= 0 && index != only) continue;
        const std::vector<State>& states = layers[index].states;
        const auto found = std::ranges::find_if(
            states, [&](const State& state) { return state.nameHash == hash || state.pathHash == hash; });
        if (found != states.end()) return {index, static_cast<int>(found - states.begin())};
    }
    return {-1, -1};
}

PlayingState Animator::Playing::InfoOf(const Layer& layer, const Run& run) const {
    if (run.state < 0) return {};
    const State& state = layer.states[run.state];
    float multiplier = 1;
    if (!state.data->speedParameter.empty()) {
        // A speed parameter that isn't found counts as 1. It is looked up on every call, so a
        // change to it shows at once.
        const auto found = std::ranges::find(parameters, state.data->speedParameter, &Parameter::name);
        if (found != parameters.end()) multiplier = found->number;
    }
    const float pace = std::abs(state.data->speed * multiplier);
    // The length is what a pass takes at the present pace: a clip of 2 seconds at speed 2 gives 1,
    // and at speed 0 stays 2. The normalised time is divided by the clip's own length, since
    // run.time counts clip seconds, and it isn't wrapped: 5 seconds into that clip is 2.5.
    return {.pathHash = state.pathHash,
            .nameHash = state.nameHash,
            .tagHash = state.tagHash,
            .length = pace > 0 ? state.length / pace : state.length,
            .normalizedTime = run.time / state.length,
            .speed = state.data->speed,
            .speedMultiplier = multiplier,
            .loop = state.loops};
}

// All layers move on before the one sampling, so the pose shows them at the same moment.
// OnStateMoved and OnStateIK come after it, so a behaviour can build on what the curves have
// written.
void Animator::Playing::Advance(float seconds) {
    for (int index = 0; index < static_cast<int>(layers.size()); ++index) AdvanceLayer(index, seconds);
    Sample();
    for (int index = 0; index < static_cast<int>(layers.size()); ++index) {
        for (const Run* run : {&layers[index].current, &layers[index].next}) {
            Notify(index, &StateBehaviour::OnStateMoved, *run);
            if (layers[index].ikPass) Notify(index, &StateBehaviour::OnStateIK, *run);
        }
    }
}

void Animator::Playing::AdvanceLayer(int index, float seconds) {
    Layer& layer = layers[index];
    // Also reached on the first step after binding: the default state is entered here, not in the
    // constructor, so its behaviours are told when the Playing is already in use.
    if (layer.current.state < 0) {
        if (layer.defaultState < 0) return;
        Enter(index, layer.defaultState, 0, 0);
    }

    SceneObject& target = animator.GetSceneObject();
    // Kept for Allows, which compares the time before and after this step to see whether an exit
    // time was passed.
    const float before = layer.current.time;
    for (Run* run : {&layer.current, &layer.next}) {
        if (run->state < 0) continue;
        const PlayingState info = InfoOf(layer, *run);
        const float from = run->time;
        // A negative speed or multiplier takes the time backwards, and it may fall below 0; Sample
        // brings it back into the clip.
        run->time += seconds * info.speed * info.speedMultiplier;
        const State& state = layer.states[run->state];
        if (state.clip.Clip()) {
            SendClipEvents(*state.clip.Clip(), target, from, run->time, std::exchange(run->fresh, false),
                           due);
        }
    }
    // What an event has done may have changed what plays.
    if (layer.current.state < 0) return;

    if (layer.next.state >= 0) {
        // The fade counts the step's seconds, not those scaled by either state's speed. With a
        // fade of 0.25 and steps of 0.1 it finishes on the third. No transition is tried
        // meanwhile.
        layer.faded += seconds;
        if (layer.faded >= layer.fade) Finish(index);
    } else {
        const State& state = layer.states[layer.current.state];
        // Transitions from any state go before the state's own, and within each list the first
        // allowed one wins.
        for (const std::vector<Transition>* transitions :
             {&std::as_const(layer.anyState), &state.transitions}) {
            const auto taken = std::ranges::find_if(*transitions, [&](const Transition& transition) {
                return Allows(transition, layer.current, before, state.length);
            });
            if (taken != transitions->end()) {
                Take(index, *taken);
                // One transition a step: the second list belongs to the state that has just been
                // left.
                break;
            }
        }
    }
    // After a transition these read the new runs, so a state just entered is also updated in the
    // same step.
    Notify(index, &StateBehaviour::OnStateUpdated, layer.current);
    Notify(index, &StateBehaviour::OnStateUpdated, layer.next);
}

bool Animator::Playing::Allows(const Transition& transition, const Run& from, float before,
                               float length) const {
    const AnimatorStateTransition& data = *transition.data;
    // A transition from any state to the one already playing, with nothing to wait for, would
    // restart it on every step.
    if (transition.destination == from.state && data.conditions.empty() && !data.hasExitTime) return false;
    if (data.hasExitTime) {
        const float now = from.time / length, then = before / length;
        // Below 1 the exit time is a point in every pass, open only in the step that crosses it:
        // for 0.75, going from 1.7 to 1.8 lifts the floor from 0 to 1. From 1 up it counts passes
        // since the start: 2.5 opens after two and a half and stays open.
        const bool passed = data.exitTime >= 1
                                ? now >= data.exitTime
                                : std::floor(now - data.exitTime) > std::floor(then - data.exitTime);
        if (!passed) return false;
    }
    for (const auto& [parameter, condition] : transition.conditions) {
        const Parameter& value = parameters[parameter];
        // All conditions must hold, so a transition with none passes once its exit time does. A
        // trigger is tested as a number like the rest, and isn't used up by the test.
        const bool holds = [&] {
            switch (condition->mode) {
                case AnimatorConditionMode::If: return value.number != 0;
                case AnimatorConditionMode::IfNot: return value.number == 0;
                case AnimatorConditionMode::Greater: return value.number > condition->threshold;
                case AnimatorConditionMode::Less: return value.number < condition->threshold;
                case AnimatorConditionMode::Equals: return value.number == condition->threshold;
                case AnimatorConditionMode::NotEqual: return value.number != condition->threshold;
            }
            return false;
        }();
        if (!holds) return false;
    }
    return true;
}

void Animator::Playing::Take(int index, const Transition& transition) {
    // Triggers are used up only by the transition that is taken, so one SetTrigger moves one
    // transition. This comes before Enter, so that a trigger set by a behaviour on entering is
    // kept.
    for (const auto& [parameter, condition] : transition.conditions) {
        if (parameters[parameter].type == AnimatorControllerParameterType::Trigger)
            parameters[parameter].number = 0;
    }
    const Layer& layer = layers[index];
    const AnimatorStateTransition& data = *transition.data;
    // A duration that isn't fixed is a part of the length of the state being left: 0.25 of a
    // 2-second state fades for 0.5 seconds.
    const float fade =
        data.hasFixedDuration ? data.duration : data.duration * layer.states[layer.current.state].length;
    Enter(index, transition.destination, data.offset, fade);
}

// Starts the state even when it already plays. With a fade above 0 and something to leave, it goes
// into `next` and the old state plays on; otherwise it replaces `current` at once.
void Animator::Playing::Enter(int index, int state, float normalizedTime, float fade) {
    Layer& layer = layers[index];
    // Only two states can blend, so a fade under way is completed first and its target becomes the
    // state to leave.
    if (layer.current.state >= 0 && layer.next.state >= 0) Finish(index);
    const int leaving = layer.current.state;
    const bool fades = leaving >= 0 && fade > 0;
    Run& run = fades ? layer.next : layer.current;
    if (!fades && leaving >= 0) {
        const Run left = layer.current;
        // Emptied before the notice, so a behaviour that asks for the current state while leaving
        // finds none.
        layer.current = {};
        Notify(index, &StateBehaviour::OnStateExited, left);
    }
    // The starting point is a part of the length: 0.5 of a 2-second clip starts at 1 second.
    run = {state, normalizedTime * layer.states[state].length, true};
    layer.faded = 0;
    layer.fade = fades ? fade : 0;

    // Moving between two states of the same machine tells no machine. With a fade, the old state's
    // own exit comes later, from Finish, after these notices.
    const int from = leaving >= 0 ? layer.states[leaving].machine : -1;
    const int to = layer.states[state].machine;
    if (from != to && from >= 0) NotifyMachine(index, from, &StateBehaviour::OnStateMachineExited);
    if (from != to && to >= 0) NotifyMachine(index, to, &StateBehaviour::OnStateMachineEntered);
    Notify(index, &StateBehaviour::OnStateEntered, run);
}

void Animator::Playing::Finish(int index) {
    Layer& layer = layers[index];
    // The incoming run moves over with its time and its `fresh` mark, so it plays on without a
    // jump. Both runs are settled before the exit notice goes out.
    const Run left = std::exchange(layer.current, layer.next);
    layer.next = {};
    layer.faded = layer.fade = 0;
    Notify(index, &StateBehaviour::OnStateExited, left);
}

void Animator::Playing::Sample() {
    pose.Begin();
    for (Layer& layer : layers) {
        // With 0.1 of a 0.4-second fade done the blend is 0.25, and the states weigh 0.75 and
        // 0.25. Outside a fade it is 0 and `current` has the whole weight.
        const float blend = layer.next.state >= 0 && layer.fade > 0 ? Clamp01(layer.faded / layer.fade) : 0;
        std::array<Pose::Played, 2> played{};
        std::size_t count = 0;
        for (const auto& [run, weight] :
             {std::pair{&layer.current, 1 - blend}, std::pair{&layer.next, blend}}) {
            if (run->state < 0) continue;
            const State& state = layer.states[run->state];
            // At 2.5 seconds in a 2-second clip, a looping state shows 0.5 and any other holds its
            // end at 2.
            const float time =
                state.loops ? Repeat(run->time, state.length) : Clamp(run->time, 0, state.length);
            // Filled without gaps, since only the first `count` entries are passed on.
            played[count++] = {&state.clip, time, weight};
        }
        pose.AddLayer(std::span(played).first(count), layer.weight);
    }
    pose.Apply();
}

void Animator::Playing::Notify(int index, void (StateBehaviour::*notice)(Animator&, const PlayingState&, int),
                               const Run& run) {
    if (run.state < 0) return;
    const Layer& layer = layers[index];
    const State& state = layer.states[run.state];
    if (state.behaviours.empty()) return;
    // Taken once before the loop, so every behaviour is told the same even if an earlier one
    // changes what plays.
    const PlayingState info = InfoOf(layer, run);
    for (const Ref<StateBehaviour>& behaviour : state.behaviours) {
        Guarded([&] { ((*behaviour).*notice)(animator, info, index); });
    }
}

// Unlike Notify, this passes the hash of the machine's path as the number, not the layer's index.
void Animator::Playing::NotifyMachine(int index, int machine,
                                      void (StateBehaviour::*notice)(Animator&, int)) {
    const Layer& layer = layers[index];
    for (const Ref<StateBehaviour>& behaviour : layer.machineBehaviours[machine]) {
        Guarded([&] { ((*behaviour).*notice)(animator, layer.machineHashes[machine]); });
    }
}

// Ends the copies made while binding. It runs when the last holder lets go, so a Playing replaced
// during a Step lives until that Step returns.
Animator::Playing::~Playing() {
    for (const Layer& layer : layers) {
        for (const State& state : layer.states) {
            for (const Ref<StateBehaviour>& behaviour : state.behaviours)
                Guarded([&] { behaviour->OnDestroy(); });
        }
        for (const auto& behaviours : layer.machineBehaviours) {
            for (const Ref<StateBehaviour>& behaviour : behaviours) Guarded([&] { behaviour->OnDestroy(); });
        }
    }
}

Animator::Animator() = default;

// The global list holds a plain pointer to this animator, which has to leave it first.
Animator::~Animator() {
    OnDisable();
}

// The 32-bit FNV-1a hash. Unsigned arithmetic lets the product wrap, and the cast to unsigned char
// gives the same result whether or not char is signed.
int Animator::HashOf(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

void Animator::SetController(const Ref<AnimatorController>& controller) {
    // Checked before anything changes: if this throws, the old controller stays and plays on. The
    // binding relies on this check when it looks up names.
    if (controller) controller->Check();
    m_controller = controller;
    // Bound when it is first needed, since a template may fill this before the bones are in place.
    m_playing = nullptr;
}

// Starts over: parameters return to their defaults and every layer to its default state on the
// next step.
void Animator::Rebind() {
    m_playing = nullptr;
    Live();
}

// Gives null only when there is no controller. It is const so that getters can bind too, which
// means that even a read may wake behaviours.
Animator::Playing* Animator::Live() const {
    if (!m_playing && m_controller) {
        // A behaviour that rebinds as it wakes would bind without end.
        if (m_binding)
            throw Error("the animator of {} is bound again while it binds", GetSceneObject().ToString());
        m_binding = true;
        // Clears the mark when binding throws as well, so that a later call can try again.
        const ScopeExit bound([this] { m_binding = false; });
        m_playing = std::make_shared<Playing>(const_cast<Animator&>(*this), m_controller);
    }
    return m_playing.get();
}

void Animator::SetSpeed(float speed) {
    CheckFinite(speed, "its speed");
    m_speed = speed;
}

float* Animator::FindParameter(std::string_view name, AnimatorControllerParameterType type) const {
    const int found = Live() ? m_playing->FindParameter(name, type) : -1;
    // Points into the present Playing, so it is good only until the next rebind; callers use it at
    // once.
    return found < 0 ? nullptr : &m_playing->parameters[found].number;
}

float Animator::GetFloat(std::string_view name) const {
    const float* value = FindParameter(name, AnimatorControllerParameterType::Float);
    // A missing parameter reads as 0, after the warning from the search.
    return value ? *value : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    CheckFinite(value, fmt::format("\"{}\"", name));
    if (float* parameter = FindParameter(name, AnimatorControllerParameterType::Float)) *parameter = value;
}

int Animator::GetInteger(std::string_view name) const {
    const float* value = FindParameter(name, AnimatorControllerParameterType::Int);
    return value ? static_cast<int>(*value) : 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (float* parameter = FindParameter(name, AnimatorControllerParameterType::Int)) {
        *parameter = static_cast<float>(value);
    }
}

bool Animator::GetBool(std::string_view name) const {
    const float* value = FindParameter(name, AnimatorControllerParameterType::Bool);
    return value && *value != 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (float* parameter = FindParameter(name, AnimatorControllerParameterType::Bool))
        *parameter = value ? 1.0f : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    // Stays set until a transition uses it or ResetTrigger clears it, and setting it twice is the
    // same as once.
    if (float* parameter = FindParameter(name, AnimatorControllerParameterType::Trigger)) *parameter = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (float* parameter = FindParameter(name, AnimatorControllerParameterType::Trigger)) *parameter = 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    CrossFadeSeconds(state, 0, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float duration, int layer, float normalizedTime) {
    CheckFinite(duration, "a cross-fade");
    // The layer must be known here to find whose length the duration is measured by. If a layer is
    // given and nothing is bound yet, no state plays either, and the length is 0.
    const int index = layer >= 0 ? layer : (Live() ? m_playing->FindState(state, -1).first : -1);
    const Playing::Run* current =
        m_playing && index >= 0 && index < LayerCount() ? &m_playing->layers[index].current : nullptr;
    const float length =
        current && current->state >= 0 ? m_playing->layers[index].states[current->state].length : 0;
    // A duration of 0.25 while a 2-second state plays becomes 0.5 seconds. When nothing plays it
    // becomes 0, and the state starts without a fade.
    CrossFadeSeconds(state, duration * length, layer, normalizedTime);
}

void Animator::CrossFadeSeconds(std::string_view state, float seconds, int layer, float normalizedTime) {
    CheckFinite(seconds, "a cross-fade");
    CheckFinite(normalizedTime, "a normalised time");
    const auto [index, found] = Live() ? m_playing->FindState(state, layer) : std::pair{-1, -1};
    if (found < 0) {
        Log::Warning("the animator of {} has no state \"{}\"", GetSceneObject().ToString(), state);
        return;
    }
    // Takes effect within this call, so the behaviours are told before it returns, not on the next
    // step.
    m_playing->Enter(index, found, normalizedTime, seconds);
}

int Animator::LayerCount() const {
    // Binds if needed, and is 0 without a controller. The range checks in the layer methods
    // therefore also ensure that m_playing is there after them.
    return Live() ? static_cast<int>(m_playing->layers.size()) : 0;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= LayerCount()) throw Error("the animator has no layer {}", layer);
    return m_playing->layers[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    CheckFinite(weight, "a layer's weight");
    if (layer < 0 || layer >= LayerCount()) throw Error("the animator has no layer {}", layer);
    // Weights outside 0 to 1 are brought to the nearer end rather than refused.
    m_playing->layers[layer].weight = Clamp01(weight);
}

PlayingState Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= LayerCount()) throw Error("the animator has no layer {}", layer);
    return m_playing->InfoOf(m_playing->layers[layer], m_playing->layers[layer].current);
}

PlayingState Animator::NextState(int layer) const {
    if (layer < 0 || layer >= LayerCount()) throw Error("the animator has no layer {}", layer);
    return m_playing->InfoOf(m_playing->layers[layer], m_playing->layers[layer].next);
}

bool Animator::IsInTransition(int layer) const {
    if (layer < 0 || layer >= LayerCount()) throw Error("the animator has no layer {}", layer);
    return m_playing->layers[layer].next.state >= 0;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentClipInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) throw Error("the animator has no layer {}", layer);
    const Playing::Layer& playing = m_playing->layers[layer];
    const Ref<AnimationClip> clip =
        playing.current.state >= 0 ? playing.states[playing.current.state].data->clip : nullptr;
    if (!clip) return {};
    const float blend =
        playing.next.state >= 0 && playing.fade > 0 ? Clamp01(playing.faded / playing.fade) : 0;
    // The weight is this state's share of the cross-fade; the layer's own weight isn't counted in.
    return {{clip, 1 - blend}};
}

std::vector<AnimatorClipInfo> Animator::GetNextClipInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) throw Error("the animator has no layer {}", layer);
    const Playing::Layer& playing = m_playing->layers[layer];
    const Ref<AnimationClip> clip =
        playing.next.state >= 0 ? playing.states[playing.next.state].data->clip : nullptr;
    if (!clip) return {};
    return {{clip, playing.fade > 0 ? Clamp01(playing.faded / playing.fade) : 0}};
}

void Animator::Step(float seconds) {
    CheckFinite(seconds, "a step");
    Live();
    // Held, so that what the step does may rebind it.
    const std::shared_ptr<Playing> playing = m_playing;
    // The animator's speed scales the whole step, so cross-fades quicken or slow down with the
    // clips.
    if (playing) playing->Advance(seconds * m_speed);
}

void Animator::OnEnable() {
    Animators& animators = Global<Animators>();
    if (!std::exchange(animators.hooked, true)) FrameLoop::At(Slot::Animator) += &AdvanceAll;
    Live();
    // Already listed, so a second call must not enter it again. Binding comes first: should it
    // throw, the animator isn't listed.
    if (m_place >= 0) return;
    m_place = static_cast<int>(animators.advancing.size());
    animators.advancing.push_back(this);
}

void Animator::OnDisable() {
    if (m_place < 0) return;
    Animators& animators = Global<Animators>();
    animators.advancing[m_place] = nullptr;
    if (!animators.walking) {
        // Outside a walk the last entry moves into the gap: with places 0, 1 and 2, removing 0
        // puts the animator of 2 there and renumbers it. When this is the last entry itself, the
        // slot is null and there is nothing to renumber.
        animators.advancing[m_place] = animators.advancing.back();
        if (animators.advancing[m_place]) animators.advancing[m_place]->m_place = m_place;
        animators.advancing.pop_back();
    }
    m_place = -1;
}

void Animator::OnDestroy() {
    OnDisable();
    // Lets go of the Playing here, so that its behaviours hear OnDestroy now and not when the
    // object is freed.
    m_playing = nullptr;
}

void Animator::AdvanceAll() {
    Animators& animators = Global<Animators>();
    animators.walking = true;
    // The size is read on every turn, so an animator enabled during the walk is stepped in the
    // same frame.
    for (std::size_t index = 0; index < animators.advancing.size(); ++index) {
        Animator* animator = animators.advancing[index];
        if (!animator) continue;
        const float seconds = animator->m_updateMode == AnimatorUpdateMode::UnscaledTime
                                  ? Time::UnscaledDeltaTime()
                                  : Time::DeltaTime();
        Guarded([&] { animator->Step(seconds); });
    }
    animators.walking = false;
    // Closing the gaps shifts the entries, so every place has to be numbered again before
    // OnDisable relies on it.
    std::erase(animators.advancing, nullptr);
    for (std::size_t index = 0; index < animators.advancing.size(); ++index) {
        animators.advancing[index]->m_place = static_cast<int>(index);
    }
}

void Animator::Describe(Class<Animator, Behaviour>& type) {
    // Scripts see Step under the name "Update", and a layer left out is -1, which searches all of
    // them.
    type.Function("HashOf", &HashOf, Names("name"))
        .Property("runtimeAnimatorController", &Animator::Controller, &Animator::SetController, Stored)
        .Property("speed", &Animator::Speed, &Animator::SetSpeed, Stored)
        .Property("updateMode", &Animator::UpdateMode, &Animator::SetUpdateMode, Stored)
        .Property("layerCount", &Animator::LayerCount)
        .Method("Rebind", &Animator::Rebind)
        .Method("GetFloat", &Animator::GetFloat, Names("name"))
        .Method("SetFloat", &Animator::SetFloat, Names("name", "value"))
        .Method("GetInteger", &Animator::GetInteger, Names("name"))
        .Method("SetInteger", &Animator::SetInteger, Names("name", "value"))
        .Method("GetBool", &Animator::GetBool, Names("name"))
        .Method("SetBool", &Animator::SetBool, Names("name", "value"))
        .Method("SetTrigger", &Animator::SetTrigger, Names("name"))
        .Method("ResetTrigger", &Animator::ResetTrigger, Names("name"))
        .Method("Play", &Animator::Play,
                Names("state", "layer: -1 the first that has the state", "normalizedTime"),
                Defaults(-1, 0.0f))
        .Method("CrossFade", &Animator::CrossFade,
                Names("state", "duration", "layer: -1 the first that has the state", "normalizedTime"),
                Defaults(-1, 0.0f))
        .Method("CrossFadeSeconds", &Animator::CrossFadeSeconds,
                Names("state", "seconds", "layer: -1 the first that has the state", "normalizedTime"),
                Defaults(-1, 0.0f))
        .Method("GetLayerWeight", &Animator::GetLayerWeight, Names("layer"))
        .Method("SetLayerWeight", &Animator::SetLayerWeight, Names("layer", "weight"))
        .Method("CurrentState", &Animator::CurrentState, Names("layer"))
        .Method("NextState", &Animator::NextState, Names("layer"))
        .Method("IsInTransition", &Animator::IsInTransition, Names("layer"))
        .Method("GetCurrentClipInfo", &Animator::GetCurrentClipInfo, Names("layer"))
        .Method("GetNextClipInfo", &Animator::GetNextClipInfo, Names("layer"))
        .Method("Update", &Animator::Step, Names("seconds"));
}

const DescribedEnum<AnimatorUpdateMode> kAnimatorUpdateMode(
    "Engine.AnimatorUpdateMode",
    {{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
const Described<Animator> kAnimator("Engine.Animator");

void AnimatorClipInfo::Describe(Class<AnimatorClipInfo>& type) {
    type.ReadOnly("clip", &AnimatorClipInfo::clip).ReadOnly("weight", &AnimatorClipInfo::weight);
}

const Described<AnimatorClipInfo> kAnimatorClipInfo("Engine.AnimatorClipInfo");

}  // namespace vorn
