// A component with a life cycle.
//
// Its stored fields are filled, then Awake and OnEnable run inside the call that adds, clones or activates
// it. Start comes before its first Update, and before it is first drawn if it was enabled by then; the
// per-frame hooks begin in the frame after the one that enabled it. Any hook may add, destroy, enable or
// disable anything. One that throws is logged.
#pragma once

#include <array>

#include "base/routine.h"
#include "scene/scene_object.h"

namespace vorn {

class Behaviour;

// An override that is not public cannot be named from here, and so counts as an override too.
template <class T>
concept InheritsFixedUpdate = std::same_as<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::Update), void (Behaviour::*)()>;
template <class T>
concept InheritsLateUpdate = std::same_as<decltype(&T::LateUpdate), void (Behaviour::*)()>;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // From just before OnEnable to just before OnDisable.
    bool IsActiveAndEnabled() const { return m_running; }

    // The routine stops when the scene object is deactivated or this component destroyed. On an inactive
    // object it does not start: that is logged, and the result is done already.
    Ref<RunningRoutine> StartRoutine(Routine routine);
    void StopAllRoutines();

    // The per-frame hooks. A class that does not override one costs nothing in that phase.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    template <class Final>
    void OnCreated() {
        m_ticks = {!InheritsFixedUpdate<Final>, !InheritsUpdate<Final>, !InheritsLateUpdate<Final>};
    }

    static void Describe(Class<Behaviour, Component>& type);

protected:
    Behaviour() = default;

    // For a behaviour whose hooks are known only once it runs, such as one that a script drives: the frame
    // loop then passes it over in the phases that it has no hook for. A listed behaviour that changes them
    // joins its lists again in the next frame.
    void SetHooks(bool fixedUpdate, bool update, bool lateUpdate);

    // Awake and OnDestroy come whether or not it is enabled, but only if its scene object has ever been
    // active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // These reach every behaviour that is awake and on an active scene object.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Its scene object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    // Its scene object has gained or lost a child, or their order has changed.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class FrameLoop;
    friend class TickLists;

    enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kPhases };

    // Brings the hooks that have run into line with the present state. It may be called at any time.
    void Reconcile();
    void Farewell() final;
    bool HearsEvents() const;

    bool m_enabled = true;
    bool m_awake = false;
    bool m_waking = false;
    bool m_running = false;
    bool m_started = false;
    bool m_listed = false;
    std::array<bool, kPhases> m_ticks{};
    std::array<int, kPhases> m_places{};  // in the tick lists, while it is listed
    std::vector<Ref<RunningRoutine>> m_routines;
};

}  // namespace vorn
