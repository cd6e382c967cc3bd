// Hosts routines that must outlive the component that starts them, and scene loads.
#pragma once

#include "core/component_singleton.h"

namespace vorn {

class Scheduler final : public ComponentSingleton<Scheduler> {
public:
    static Routine DelayCall(Action<> action, float seconds);

private:
    void Awake() override;
};

}  // namespace vorn
