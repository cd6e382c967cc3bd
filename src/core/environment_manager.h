// The blur and bloom switches that scripts call. None of them has an effect.
#pragma once

#include "core/manager.h"

namespace vorn {

class EnvironmentManager final : public Manager {
public:
    void SetBlur(bool /*active*/) {}
    void FadeBlur(float /*target*/) {}
    void SetBloom(bool /*active*/) {}

    static void Describe(Class<EnvironmentManager, Manager>& type);
};

}  // namespace vorn
