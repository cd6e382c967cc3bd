// Cuts triangles to a rectangle. Doing this ahead of the draw works with any shader, and splits no batch.
#pragma once

#include "graphics/mesh.h"

namespace vorn {

// Appends what lies inside the rectangle, by x and y, as new vertices and the indices of their triangles.
void AppendClipped(const std::array<Vertex, 3>& triangle, const Rect& clip, std::vector<Vertex>& vertices,
                   std::vector<int>& indices);

}  // namespace vorn
