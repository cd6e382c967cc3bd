// What an animator plays, as a content file (".controller"): parameters, and layers of states with the
// transitions between them. The keys of the JSON are the names described below:
//
//   {"parameters": [{"name": "speed", "type": "Float"}, {"name": "jump", "type": "Trigger"}],
//    "layers": [{"name": "Base", "defaultState": "Idle",
//                "states": [{"name": "Idle", "clip": "Assets/Hero.gltf#Idle",
//                            "transitions": [{"destinationState": "Walk", "duration": 0.3,
//                                             "conditions": [{"mode": "Greater", "parameter": "speed",
//                                                             "threshold": 0.1}]}]}],
//                "stateMachines": [{"name": "Air", "states": [...], "behaviours": [...]}]}]}
#pragma once

#include <memory>

#include "animation/state_behaviour.h"

namespace vorn {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    static void Describe(Class<AnimatorControllerParameter>& type);

    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If and IfNot test a bool or a trigger; the others compare a number with the threshold.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    static void Describe(Class<AnimatorCondition>& type);

    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

// Taken when all its conditions hold and, if it has an exit time, once the state's normalised time has
// passed it. Below 1 the exit time comes again in every pass.
struct AnimatorStateTransition {
    static void Describe(Class<AnimatorStateTransition>& type);

    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    // The cross-fade, in seconds, or as a fraction of the state that it leaves.
    bool hasFixedDuration = true;
    float duration = 0.25f;
    // Where the destination begins, as its normalised time.
    float offset = 0;
};

struct AnimatorState {
    static void Describe(Class<AnimatorState>& type);

    std::string name;
    std::string tag;
    Ref<AnimationClip> clip;
    float speed = 1;
    // A float parameter that multiplies the speed; none when empty.
    std::string speedParameter;
    std::vector<Ref<StateBehaviour>> behaviours;
    std::vector<AnimatorStateTransition> transitions;
};

// A group of a layer's states, whose behaviours hear the layer enter and leave it.
struct AnimatorSubStateMachine {
    static void Describe(Class<AnimatorSubStateMachine>& type);

    std::string name;
    std::vector<AnimatorState> states;
    std::vector<Ref<StateBehaviour>> behaviours;
};

struct AnimatorControllerLayer {
    static void Describe(Class<AnimatorControllerLayer>& type);

    std::string name;
    // Of every layer but the first, which always weighs 1.
    float defaultWeight = 1;
    // Whether its states' behaviours hear the inverse-kinematics notice.
    bool ikPass = false;
    // The first state when it is empty.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorSubStateMachine> stateMachines;
    // Tried before the current state's own, from whatever state it is in.
    std::vector<AnimatorStateTransition> anyStateTransitions;
};

class AnimatorController final : public Asset {
public:
    const std::vector<AnimatorControllerParameter>& Parameters() const { return m_parameters; }
    void SetParameters(std::vector<AnimatorControllerParameter> parameters);
    const std::vector<AnimatorControllerLayer>& Layers() const { return *m_layers; }
    void SetLayers(std::vector<AnimatorControllerLayer> layers);
    // The layers as they are now, which stay as they are for whoever holds them while the controller changes.
    const std::shared_ptr<const std::vector<AnimatorControllerLayer>>& SharedLayers() const {
        return m_layers;
    }

    // Every state's clip, in order, once for each state that plays it.
    std::vector<Ref<AnimationClip>> AnimationClips() const;

    // Throws, naming what is wrong, for a controller that no animator could play.
    void Check() const;

    static void Describe(Class<AnimatorController, Asset>& type);

private:
    std::vector<AnimatorControllerParameter> m_parameters;
    std::shared_ptr<const std::vector<AnimatorControllerLayer>> m_layers =
        std::make_shared<const std::vector<AnimatorControllerLayer>>();
};

}  // namespace vorn
