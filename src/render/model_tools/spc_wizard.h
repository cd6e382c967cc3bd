// A marker that the authoring tool's model wizard places and takes away again at once. It does nothing when
// the game runs.
#pragma once

#include "scene/behaviour.h"

namespace vorn {

class SPC_Wizard final : public Behaviour {
public:
    static void Describe(Class<SPC_Wizard, Behaviour>& type);
};

}  // namespace vorn
