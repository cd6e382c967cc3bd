#include "core/timing/timer_controller.h"

#include "base/game_time.h"
#include "base/types/class.h"

namespace vorn {

void TimerController::OnValidate() const {
    Time::SetTimeScale(adjustTimeScale);
}

void TimerController::Update() {
    currentTimeScale = Time::TimeScale();
}

void TimerController::Describe(Class<TimerController, Behaviour>& type) {
    type.Message("OnValidate", &TimerController::OnValidate)
        .Stored("adjustTimeScale", &TimerController::adjustTimeScale)
        .Stored("currentTimeScale", &TimerController::currentTimeScale);
}

const Described<TimerController> kTimerController("TimerController");

}  // namespace vorn
