// A strip through points that faces each camera, as wide at each point as it says: what trails and lines
// draw. Every point gives two vertices at its position, which the shader spreads apart across the strip's
// direction on the screen: the direction to the next point is in the normal, the half width, signed, in the
// tangent's x.
#pragma once

#include "graphics/mesh.h"

namespace vorn {

struct RibbonPoint {
    Vector3 position;
    float width = 1;
    Color color = kWhite;
    float along = 0;  // from 0 at the first point to 1 at the last, for the texture
};

// Fills the mesh; with fewer than two points it is empty. A loop joins the last point to the first.
void BuildRibbon(std::span<const RibbonPoint> points, bool loop, Mesh& mesh);

}  // namespace vorn
