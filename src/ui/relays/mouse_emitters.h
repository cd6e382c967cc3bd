// Components that tell the scripts of each press of the primary button, wherever on the screen it is.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class TipPanelBlackBg final : public Behaviour {
public:
    void Update() override;
};

class OnMouseEmiter final : public Behaviour {
public:
    void Update() override;

    static void Describe(Class<OnMouseEmiter, Behaviour>& type);

    // Of the event. Left empty, it becomes the tip panel's.
    std::string name;

private:
    void Start() override;
};

}  // namespace vorn
