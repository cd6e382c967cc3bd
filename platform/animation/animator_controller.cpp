/*
 * Holds the rules that a controller must meet before it is played, and the tables that describe it
 * to the type system. A ".controller" file comes in through the importer at the end, which fills
 * an AnimatorController by way of its described properties and then has it checked. The check
 * takes the parameters first and the layers second, because transitions and states refer to
 * parameters by name. It stops at the first broken rule by throwing an Error. The setters check
 * nothing, so a controller built in code is verified only when Check is called.
 */
#include "animation/animator_controller.h"

#include <cmath>
#include <set>

#include "base/types/class.h"
#include "content/importer.h"

namespace vorn {
namespace {

using ParameterType = AnimatorControllerParameterType;

// Refuses NaN and both infinities, but sets no limit on sign or size, so a negative number passes.
// The second argument begins the message: a speed of NaN gives "its speed is nan".
void CheckNumber(float value, std::string_view what) {
    if (!std::isfinite(value)) throw Error("{} is {}", what, value);
}

// Lives for one call of Check and keeps no result: a return without an exception means that the
// controller passed.
class ControllerCheck {
public:
    explicit ControllerCheck(const AnimatorController& controller) : m_controller(controller) {}

    void Run() const {
        // Views suffice here, since the names stay in the controller's parameters while the loop
        // runs.
        std::set<std::string_view> names;
        for (const AnimatorControllerParameter& parameter : m_controller.Parameters()) {
            if (parameter.name.empty()) throw Error("a parameter has no name");
            if (!names.insert(parameter.name).second)
                throw Error("there are two parameters \"{}\"", parameter.name);
            // Checked whatever the parameter's type, so a Bool with an infinite defaultFloat is
            // refused too.
            CheckNumber(parameter.defaultFloat, fmt::format("the default of \"{}\"", parameter.name));
        }
        for (const AnimatorControllerLayer& layer : m_controller.Layers()) {
            // Messages further in say "its weight" or "its default state", and depend on this
            // label to tell whose it is.
            Naming(fmt::format("the layer \"{}\"", layer.name), [&] { CheckLayer(layer); });
        }
    }

private:
    // Works in two passes. All state names of the layer are gathered first, and only then are the
    // transitions checked, because a transition may lead to a state that is listed later or sits
    // in another sub-state machine.
    void CheckLayer(const AnimatorControllerLayer& layer) const {
        CheckNumber(layer.defaultWeight, "its weight");
        // Owns its strings, unlike the set of parameter names, because the paths are put together
        // here and exist nowhere else.
        std::set<std::string> states;
        const auto add = [&](const AnimatorState& state, const std::string& path) {
            if (state.name.empty()) throw Error("a state has no name");
            // The short name must be unique in the whole layer, across its sub-state machines: a
            // "Jump" in the layer and another in "Air" are refused although their paths differ.
            if (!states.insert(state.name).second) throw Error("there are two states \"{}\"", state.name);
            // Each state can be referred to in two ways. "Jump" in the machine "Air" of the layer
            // "Base" adds "Jump" and "Base.Air.Jump"; a partial path such as "Air.Jump" is not
            // accepted.
            states.insert(path + state.name);
        };
        for (const AnimatorState& state : layer.states) add(state, layer.name + ".");
        for (const AnimatorSubStateMachine& machine : layer.stateMachines) {
            for (const AnimatorState& state : machine.states)
                add(state, layer.name + "." + machine.name + ".");
        }
        // An empty default state is allowed; any other must be a short name or a full path from
        // the set.
        if (!layer.defaultState.empty() && !states.contains(layer.defaultState)) {
            throw Error("its default state \"{}\" is not one of its states", layer.defaultState);
        }

        const auto checkState = [&](const AnimatorState& state) {
            Naming(fmt::format("the state \"{}\"", state.name), [&] {
                CheckNumber(state.speed, "its speed");
                // An empty name means that no parameter is used for the speed. An Int is refused
                // here, though conditions accept it.
                if (!state.speedParameter.empty()) Find(state.speedParameter, {ParameterType::Float});
                for (const AnimatorStateTransition& transition : state.transitions)
                    CheckTransition(transition, states);
            });
        };
        for (const AnimatorState& state : layer.states) checkState(state);
        for (const AnimatorSubStateMachine& machine : layer.stateMachines) {
            for (const AnimatorState& state : machine.states) checkState(state);
        }
        for (const AnimatorStateTransition& transition : layer.anyStateTransitions) {
            Naming("a transition from any state", [&] { CheckTransition(transition, states); });
        }
    }

    // The states are those of one layer, so a transition cannot lead into another layer. An empty
    // destination fails as well, since no state may have an empty name.
    void CheckTransition(const AnimatorStateTransition& transition,
                         const std::set<std::string>& states) const {
        if (!states.contains(transition.destinationState)) {
            throw Error("a transition goes to \"{}\", which is not one of the layer's states",
                        transition.destinationState);
        }
        CheckNumber(transition.exitTime, "an exit time");
        CheckNumber(transition.duration, "a duration");
        CheckNumber(transition.offset, "an offset");
        for (const AnimatorCondition& condition : transition.conditions) {
            // Checked for If and IfNot as well, before the mode is looked at.
            CheckNumber(condition.threshold, "a threshold");
            const bool flag =
                condition.mode == AnimatorConditionMode::If || condition.mode == AnimatorConditionMode::IfNot;
            // The mode decides which parameter types fit: If and IfNot take a Bool or a Trigger,
            // while the four comparing modes take a Float or an Int. "Greater" on a Bool therefore
            // fails.
            if (flag) {
                Find(condition.parameter, {ParameterType::Bool, ParameterType::Trigger});
            } else {
                Find(condition.parameter, {ParameterType::Float, ParameterType::Int});
            }
        }
    }

    // Takes the first parameter of that name. It is the only one, because Run has refused
    // duplicates before it comes to the layers. A missing name and an unsuitable type give
    // different errors.
    void Find(std::string_view name, std::initializer_list<ParameterType> types) const {
        const auto& parameters = m_controller.Parameters();
        const auto found = std::ranges::find(parameters, name, &AnimatorControllerParameter::name);
        if (found == parameters.end()) throw Error("there is no parameter \"{}\"", name);
        if (std::ranges::find(types, found->type) == types.end()) {
            throw Error("the parameter \"{}\" cannot be used so", name);
        }
    }

    // A reference, so the controller must outlive the check.
    const AnimatorController& m_controller;
};

void ImportController(Import& import) {
    const Ref<AnimatorController> controller = New<AnimatorController>();
    import.AddFilled(controller, Json::Parse(import.Bytes()));
    // Comes after the filling, since it reads the parameters and layers set there. Its exception
    // passes out of this function.
    controller->Check();
}

}  // namespace

void AnimatorController::SetParameters(std::vector<AnimatorControllerParameter> parameters) {
    m_parameters = std::move(parameters);
}

// Puts a new immutable list in place of the old one instead of editing it, so a holder of the
// earlier shared pointer keeps an unchanged list.
void AnimatorController::SetLayers(std::vector<AnimatorControllerLayer> layers) {
    m_layers = std::make_shared<const std::vector<AnimatorControllerLayer>>(std::move(layers));
}

// Gives one entry for each state, layer by layer, with a layer's own states before those of its
// sub-state machines. Nothing is filtered: two states that share a clip and one without a clip
// yield three entries, one of them null.
std::vector<Ref<AnimationClip>> AnimatorController::AnimationClips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const AnimatorControllerLayer& layer : *m_layers) {
        for (const AnimatorState& state : layer.states) clips.push_back(state.clip);
        for (const AnimatorSubStateMachine& machine : layer.stateMachines) {
            for (const AnimatorState& state : machine.states) clips.push_back(state.clip);
        }
    }
    return clips;
}

void AnimatorController::Check() const {
    Naming(fmt::format("the controller \"{}\"", Name()), [&] { ControllerCheck(*this).Run(); });
}

void AnimatorControllerParameter::Describe(Class<AnimatorControllerParameter>& type) {
    type.Constructor<>()
        .Field("name", &AnimatorControllerParameter::name, Stored)
        .Field("type", &AnimatorControllerParameter::type, Stored)
        .Field("defaultFloat", &AnimatorControllerParameter::defaultFloat, Stored)
        .Field("defaultInt", &AnimatorControllerParameter::defaultInt, Stored)
        .Field("defaultBool", &AnimatorControllerParameter::defaultBool, Stored);
}

void AnimatorCondition::Describe(Class<AnimatorCondition>& type) {
    type.Constructor<>()
        .Field("mode", &AnimatorCondition::mode, Stored)
        .Field("parameter", &AnimatorCondition::parameter, Stored)
        .Field("threshold", &AnimatorCondition::threshold, Stored);
}

void AnimatorStateTransition::Describe(Class<AnimatorStateTransition>& type) {
    type.Constructor<>()
        .Field("destinationState", &AnimatorStateTransition::destinationState, Stored)
        .Field("conditions", &AnimatorStateTransition::conditions, Stored)
        .Field("hasExitTime", &AnimatorStateTransition::hasExitTime, Stored)
        .Field("exitTime", &AnimatorStateTransition::exitTime, Stored)
        .Field("hasFixedDuration", &AnimatorStateTransition::hasFixedDuration, Stored)
        .Field("duration", &AnimatorStateTransition::duration, Stored)
        .Field("offset", &AnimatorStateTransition::offset, Stored);
}

void AnimatorState::Describe(Class<AnimatorState>& type) {
    type.Constructor<>()
        .Field("name", &AnimatorState::name, Stored)
        .Field("tag", &AnimatorState::tag, Stored)
        .Field("clip", &AnimatorState::clip, Stored)
        .Field("speed", &AnimatorState::speed, Stored)
        .Field("speedParameter", &AnimatorState::speedParameter, Stored)
        .Field("behaviours", &AnimatorState::behaviours, Stored)
        .Field("transitions", &AnimatorState::transitions, Stored);
}

void AnimatorSubStateMachine::Describe(Class<AnimatorSubStateMachine>& type) {
    type.Constructor<>()
        .Field("name", &AnimatorSubStateMachine::name, Stored)
        .Field("states", &AnimatorSubStateMachine::states, Stored)
        .Field("behaviours", &AnimatorSubStateMachine::behaviours, Stored);
}

void AnimatorControllerLayer::Describe(Class<AnimatorControllerLayer>& type) {
    type.Constructor<>()
        .Field("name", &AnimatorControllerLayer::name, Stored)
        .Field("defaultWeight", &AnimatorControllerLayer::defaultWeight, Stored)
        .Field("ikPass", &AnimatorControllerLayer::ikPass, Stored)
        .Field("defaultState", &AnimatorControllerLayer::defaultState, Stored)
        .Field("states", &AnimatorControllerLayer::states, Stored)
        .Field("stateMachines", &AnimatorControllerLayer::stateMachines, Stored)
        .Field("anyStateTransitions", &AnimatorControllerLayer::anyStateTransitions, Stored);
}

// Parameters and layers go through their setters, so that filling the layers also builds the
// shared list. The clips have no setter and are not marked Stored, because they are worked out
// from the layers at each call.
void AnimatorController::Describe(Class<AnimatorController, Asset>& type) {
    type.Constructor<>()
        .Property("parameters", &AnimatorController::Parameters, &AnimatorController::SetParameters, Stored)
        .Property("layers", &AnimatorController::Layers, &AnimatorController::SetLayers, Stored)
        .Property("animationClips", &AnimatorController::AnimationClips);
}

// This object and the ones below do their work in their constructors, during static initialization
// and from top to bottom. Being const at namespace scope, they are not visible by name in other
// source files.
const Importer kControllers({".controller"}, &ImportController);
const DescribedEnum<AnimatorControllerParameterType> kParameterType("Engine.AnimatorControllerParameterType",
                                                                    {{"Float", ParameterType::Float},
                                                                     {"Int", ParameterType::Int},
                                                                     {"Bool", ParameterType::Bool},
                                                                     {"Trigger", ParameterType::Trigger}});
const DescribedEnum<AnimatorConditionMode> kConditionMode("Engine.AnimatorConditionMode",
                                                          {{"If", AnimatorConditionMode::If},
                                                           {"IfNot", AnimatorConditionMode::IfNot},
                                                           {"Greater", AnimatorConditionMode::Greater},
                                                           {"Less", AnimatorConditionMode::Less},
                                                           {"Equals", AnimatorConditionMode::Equals},
                                                           {"NotEqual", AnimatorConditionMode::NotEqual}});
const Described<AnimatorControllerParameter> kControllerParameter("Engine.AnimatorControllerParameter");
const Described<AnimatorCondition> kCondition("Engine.AnimatorCondition");
const Described<AnimatorStateTransition> kStateTransition("Engine.AnimatorStateTransition");
const Described<AnimatorState> kState("Engine.AnimatorState");
const Described<AnimatorSubStateMachine> kSubStateMachine("Engine.AnimatorSubStateMachine");
const Described<AnimatorControllerLayer> kControllerLayer("Engine.AnimatorControllerLayer");
const Described<AnimatorController> kAnimatorController("Engine.AnimatorController");

}  // namespace vorn
