// Marks a nested canvas that keeps its own sorting layer and order when its screen's orders are re-based.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class CanvasHelper final : public Behaviour {
public:
    static void Describe(Class<CanvasHelper, Behaviour>& type);

    bool fixedOrder = false;
};

}  // namespace vorn
