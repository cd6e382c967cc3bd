// Plays a controller on its scene object: each layer is in one state, or crossing from one to the next, and
// the clips of both are blended into the pose. The parameters decide the transitions. Animators advance at
// the frame's animation stage, before LateUpdate, in game time or, in the unscaled mode, in real time.
#pragma once

#include <memory>

#include "animation/animator_controller.h"
#include "scene/behaviour.h"

namespace vorn {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// A clip that a layer plays, and its share of the layer's pose: while a layer crosses from one state to the
// next, the two shares add up to 1.
struct AnimatorClipInfo {
    bool operator==(const AnimatorClipInfo&) const = default;

    static void Describe(Class<AnimatorClipInfo>& type);

    Ref<AnimationClip> clip;
    float weight = 0;
};

class Animator final : public Behaviour {
public:
    Animator();
    ~Animator() override;

    // The same text gives the same number everywhere.
    static int HashOf(std::string_view name);

    const Ref<AnimatorController>& Controller() const { return m_controller; }
    // Begins each layer anew in its default state.
    void SetController(const Ref<AnimatorController>& controller);
    // Binds the controller's clips to the hierarchy as it is now, which is the rest pose, and begins anew.
    void Rebind();

    float Speed() const { return m_speed; }
    void SetSpeed(float speed);
    AnimatorUpdateMode UpdateMode() const { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_updateMode = mode; }

    // An unknown name is logged and changes nothing; a number that is not finite is refused.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    // Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // By the state's name or its path ("Base.Air.Jump"). Without a layer, the first layer that has it.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    // The duration is a fraction of the current state's length; in fixed time it is in seconds.
    void CrossFade(std::string_view state, float duration, int layer = -1, float normalizedTime = 0);
    void CrossFadeSeconds(std::string_view state, float seconds, int layer = -1, float normalizedTime = 0);

    int LayerCount() const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    PlayingState CurrentState(int layer) const;
    // Of the state that it is crossing to; all zero when it is in none.
    PlayingState NextState(int layer) const;
    bool IsInTransition(int layer) const;
    // The clips of the layer's current state, and of the state that it crosses to: none for a state without a
    // clip, or for no state.
    std::vector<AnimatorClipInfo> GetCurrentClipInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetNextClipInfo(int layer) const;

    // Advances it by that many seconds now, at its speed, whether it is enabled or not.
    void Step(float seconds);

    static void Describe(Class<Animator, Behaviour>& type);

private:
    struct Playing;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void AdvanceAll();
    // Binds it when it is first needed. Null without a controller.
    Playing* Live() const;
    // Null, with a warning, when there is none of that name and type.
    float* FindParameter(std::string_view name, AnimatorControllerParameterType type) const;

    Ref<AnimatorController> m_controller;
    float m_speed = 1;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;
    // What it plays, shared, because what a behaviour or a clip event does may rebind it.
    mutable std::shared_ptr<Playing> m_playing;
    mutable bool m_binding = false;
    int m_place = -1;  // in the list that AdvanceAll walks
};

}  // namespace vorn
