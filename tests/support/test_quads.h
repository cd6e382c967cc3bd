// Flat quads of one colour in the scene, for the tests that read what a camera draws.
#pragma once

#include "graphics/renderer.h"

namespace vorn {

// In the plane z, covering the rectangle, in a material of its own. One that is not wholly opaque blends over
// what lies behind it and comes after the opaque ones.
Ref<MeshRenderer> AddQuad(Rect rect, Color color, float z = 0);

}  // namespace vorn
