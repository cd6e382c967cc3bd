// Merges the meshes of its object and of the active objects below it into one mesh of its own when it
// starts, so that they draw in one call with the materials of the first renderer below it; the sources are
// left inactive. Its own rotation and scale stay in the placement, so the result lines up only on an
// unrotated, unscaled object.
#pragma once

#include "graphics/renderer.h"

namespace vorn {

class MeshCombiner final : public Behaviour {
public:
    static void Describe(Class<MeshCombiner, Behaviour>& type);

private:
    void Start() override;
};

}  // namespace vorn
