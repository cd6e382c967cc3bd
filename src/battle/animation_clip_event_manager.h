// The manager that keeps the functions of animation clip events, by key.
#pragma once

#include <unordered_map>

#include "base/delegate.h"
#include "core/manager.h"

namespace vorn {

class AnimationClipEventManager final : public Manager {
private:
    std::unordered_map<int, Callback> m_functions;
};

}  // namespace vorn
