// The host of the loader's routines: a scene object that is kept across scene loads.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class ResBehaviour final : public Behaviour {
private:
    void OnDisable() override;
};

class ResCoroutine {
public:
    ResCoroutine() = delete;

    // The first step runs inside the call. The host is made on first use, and again if it has been destroyed
    // or deactivated.
    static Ref<RunningRoutine> StartCoroutine(Routine routine);
    static Ref<RunningRoutine> NoGCRunCoroutine(Routine routine) {
        return StartCoroutine(std::move(routine));
    }
    static void StopCoroutine(const Ref<RunningRoutine>& routine);
};

}  // namespace vorn
