// For testing: shows the time scale, and lets an editor change it.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class TimerController final : public Behaviour {
public:
    // An editor sends this after it has changed a field.
    void OnValidate() const;
    void Update() override;

    static void Describe(Class<TimerController, Behaviour>& type);

    float adjustTimeScale = 1;
    float currentTimeScale = 0.5f;

private:
    void Start() override { Update(); }
};

}  // namespace vorn
