// Starts the login-related services when it is created, and gives tracking and attribution each other's id as
// soon as that is known.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class SDKInit final : public Behaviour {
public:
    void Update() override;

private:
    void Awake() override;

    // Each says whether it has been done.
    static bool PassUserId();
    static bool PassAttributionId();

    bool m_userIdPassed = false;
    bool m_attributionIdPassed = false;
};

}  // namespace vorn
