// The ears of a scene: spatial sounds are heard from where this component's object is, and the way it faces.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class SoundListener final : public Behaviour {
public:
    void LateUpdate() override;

private:
    void OnEnable() override { LateUpdate(); }
};

}  // namespace vorn
