// The battle camera rig as a battle scene holds it, for tests and benchmarks.
#pragma once

#include "battle/battle_camera_controller.h"

namespace vorn {

// An unlit square of one colour, `size` across, centred on its object, seen from both sides.
Ref<SceneObject> UnlitSquare(const std::string& name, const Ref<SceneObject>& parent, float size,
                             Color color);

// The component on the root; the three cameras, orthographic, under their holder at (0, 0, -10), the base
// one the main camera drawing the default layer, the middle one `middleMask`; under the front one a black
// mask in `maskLayer` that blends over the whole view, and which the front camera alone draws.
Ref<BattleCameraController> BattleRig(int middleMask, int maskLayer);

}  // namespace vorn
