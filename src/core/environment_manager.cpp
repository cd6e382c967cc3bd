#include "core/environment_manager.h"

#include "base/types/class.h"

namespace vorn {

void EnvironmentManager::Describe(Class<EnvironmentManager, Manager>& type) {
    type.Method("SetBlur", &EnvironmentManager::SetBlur)
        .Method("FadeBlur", &EnvironmentManager::FadeBlur)
        .Method("SetBloom", &EnvironmentManager::SetBloom);
}

const Described<EnvironmentManager> kEnvironmentManager("EnvironmentManager");

}  // namespace vorn
