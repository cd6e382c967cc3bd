#include "particles/ribbon.h"

namespace vorn {

void BuildRibbon(std::span<const RibbonPoint> points, bool loop, Mesh& mesh) {
    std::vector<Vertex>& vertices = mesh.EditVertices();
    std::vector<int>& indices = mesh.EditIndices();
    vertices.clear();
    indices.clear();
    const auto count = static_cast<int>(points.size());
    if (count < 2) return;

    const int corners = loop ? count + 1 : count;
    for (int index = 0; index < corners; ++index) {
        const RibbonPoint& point = points[index % count];
        // The direction at a point runs from the one before it to the one after it, where there are both.
        const RibbonPoint& before = points[index == 0 ? (loop ? count - 1 : 0) : index - 1];
        const RibbonPoint& after =
            points[index + 1 < count ? index + 1 : (loop ? (index + 1) % count : count - 1)];
        const Vector3 direction = Normalized(after.position - before.position);
        const float u = loop && index == count ? 1 : point.along;
        for (const float side : {-0.5f, 0.5f}) {
            vertices.push_back({.position = point.position,
                                .normal = direction,
                                .tangent = {side * point.width, 0, 0, 0},
                                .color = Color32::From(point.color),
                                .uv0 = {u, side + 0.5f}});
        }
        if (index == 0) continue;
        const int first = 2 * (index - 1);
        indices.insert(indices.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    }
}

}  // namespace vorn
