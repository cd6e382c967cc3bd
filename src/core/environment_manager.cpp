/*
 * Describes the blur and bloom switches to the type system under their names, so that a script can
 * call them without any result.
 */
#include "core/environment_manager.h"

#include "base/types/class.h"

namespace vorn {

void EnvironmentManager::Describe(Class<EnvironmentManager, Manager>& type) {
    type.Method("SetBlur", &EnvironmentManager::SetBlur, Names("active"))
        .Method("FadeBlur", &EnvironmentManager::FadeBlur, Names("target"))
        .Method("SetBloom", &EnvironmentManager::SetBloom, Names("active"));
}

const Described<EnvironmentManager> kEnvironmentManager("EnvironmentManager");

}  // namespace vorn
