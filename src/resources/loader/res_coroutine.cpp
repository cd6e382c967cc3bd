/*
 * Runs routines on one shared scene object, which is replaced when it or its component is being
 * destroyed or it is inactive.
 */
#include "resources/loader/res_coroutine.h"

#include "base/immortal.h"
#include "base/types/class.h"
#include "resources/res_load.h"

namespace vorn {
namespace {

struct Host {
    Ref<SceneObject> s_oEngineObj;
    Ref<ResBehaviour> s_oEngineBehaviour;
};

}  // namespace

// The loads that stop with their host will never let the next request start.
void ResBehaviour::OnDisable() {
    ResLoad::OnFinishNextFrame();
}

Ref<RunningRoutine> ResCoroutine::StartCoroutine(Routine routine) {
    auto& [object, behaviour] = Global<Host>();
    // The object is only looked at once the behaviour is known to exist, as the two are set
    // together.
    if (!behaviour || behaviour->IsBeingDestroyed() || object->IsBeingDestroyed() ||
        !object->ActiveInHierarchy()) {
        object = SceneObject::Create("ResCoroutine");
        object->KeepAcrossScenes();
        behaviour = object->AddComponent<ResBehaviour>();
    }
    return behaviour->StartRoutine(std::move(routine));
}

void ResCoroutine::StopCoroutine(const Ref<RunningRoutine>& routine) {
    // Null is ignored, so a caller need not check whether a routine was started.
    if (routine) routine->Stop();
}

const Described<ResBehaviour> kResBehaviour("ResBehaviour");

}  // namespace vorn
