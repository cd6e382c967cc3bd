/*
 * Brings hooks, tick lists and routines into line with whether a behaviour is enabled and its
 * object active. SetEnabled and Farewell go through Reconcile, which compares the present state
 * with what has already run, so repeated calls change nothing. The running routines are held here
 * and stopped once the object is inactive.
 */
#include "scene/behaviour.h"

#include "base/types/class.h"
#include "scene/tick_lists.h"

namespace vorn {

Behaviour::~Behaviour() {
    TickLists::Instance().Remove(*this);
    StopAllRoutines();
}

void Behaviour::SetEnabled(bool enabled) {
    m_enabled = enabled;
    Reconcile();
}

Ref<RunningRoutine> Behaviour::StartRoutine(Routine routine) {
    const Ref<RunningRoutine> running = New<RunningRoutine>(std::move(routine));
    if (IsDestroyed() || !GetSceneObject().ActiveInHierarchy()) {
        Log::Error("a routine cannot start on the inactive object \"{}\"", Name());
        running->Stop();
        return running;
    }
    if (m_routines.size() == m_routines.capacity()) {
        std::erase_if(m_routines, [](const Ref<RunningRoutine>& old) { return old->IsDone(); });
    }
    // Listed before its first step, so that if the step deactivates the object, StopAllRoutines
    // reaches this routine too.
    m_routines.push_back(running);
    running->Step();
    return running;
}

void Behaviour::SetHooks(bool fixedUpdate, bool update, bool lateUpdate) {
    const std::array<bool, kPhases> ticks{fixedUpdate, update, lateUpdate};
    if (ticks == m_ticks) return;
    const bool wasListed = m_listed;
    TickLists::Instance().Remove(*this);
    m_ticks = ticks;
    if (wasListed) TickLists::Instance().Announce(*this);
}

void Behaviour::StopAllRoutines() {
    for (const Ref<RunningRoutine>& routine : std::exchange(m_routines, {})) routine->Stop();
}

void Behaviour::Reconcile() {
    // A change made inside Awake returns here, and the outer call reads the state afresh
    // afterwards: one that disables itself in Awake gets no OnEnable.
    if (m_waking) return;
    const auto isActive = [&] { return !IsBeingDestroyed() && m_owner && m_owner->ActiveInHierarchy(); };

    if (!m_awake && isActive()) {
        m_awake = m_waking = true;
        Guarded([&] { Awake(); });
        m_waking = false;
    }
    if (!isActive()) StopAllRoutines();

    const bool running = m_enabled && isActive();
    // The new state is stored before the hook runs, so SetEnabled(false) inside OnEnable runs
    // OnDisable at once.
    if (running == std::exchange(m_running, running)) return;
    if (running) {
        TickLists::Instance().Announce(*this);
        Guarded([&] { OnEnable(); });
    } else {
        TickLists::Instance().Remove(*this);
        Guarded([&] { OnDisable(); });
    }
}

void Behaviour::Farewell() {
    Reconcile();
    if (m_awake) Guarded([&] { OnDestroy(); });
    // Catches routines that OnDestroy has started.
    StopAllRoutines();
}

bool Behaviour::HearsEvents() const {
    return m_awake && !IsBeingDestroyed() && GetSceneObject().ActiveInHierarchy();
}

void Behaviour::Describe(Class<Behaviour, Component>& type) {
    type.Property("enabled", &Behaviour::Enabled, &Behaviour::SetEnabled, Stored)
        .Property("isActiveAndEnabled", &Behaviour::IsActiveAndEnabled);
}

const Described<Behaviour> kBehaviour("Engine.Behaviour");

}  // namespace vorn
