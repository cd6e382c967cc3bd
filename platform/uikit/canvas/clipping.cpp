#include "uikit/canvas/clipping.h"

namespace vorn {
namespace {

// An edge adds one corner to a convex polygon, but rounding can leave one that is not quite convex.
struct Polygon {
    void Add(const Vertex& corner) {
        if (count < std::ssize(corners)) corners[count++] = corner;
    }

    std::array<Vertex, 8> corners;
    int count = 0;
};

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    return {.position = Lerp(from.position, to.position, t),
            .normal = Lerp(from.normal, to.normal, t),
            .tangent = Lerp(from.tangent, to.tangent, t),
            .color = Color32::From(Lerp(from.color.ToColor(), to.color.ToColor(), t)),
            .uv0 = Lerp(from.uv0, to.uv0, t),
            .uv1 = Lerp(from.uv1, to.uv1, t),
            .uv2 = Lerp(from.uv2, to.uv2, t),
            .uv3 = Lerp(from.uv3, to.uv3, t)};
}

// Keeps what is on the side of the edge that `inwards`, 1 or -1, points to.
Polygon Cut(const Polygon& polygon, int axis, float edge, float inwards) {
    Polygon kept;
    for (int index = 0; index < polygon.count; ++index) {
        const Vertex& corner = polygon.corners[index];
        const Vertex& next = polygon.corners[(index + 1) % polygon.count];
        const float depth = (corner.position[axis] - edge) * inwards;
        const float nextDepth = (next.position[axis] - edge) * inwards;
        if (depth >= 0) kept.Add(corner);
        // Always from the inner end, so that two triangles cut their shared side at the very same point.
        if (depth > 0 && nextDepth < 0) kept.Add(Between(corner, next, depth / (depth - nextDepth)));
        if (depth < 0 && nextDepth > 0) kept.Add(Between(next, corner, nextDepth / (nextDepth - depth)));
    }
    return kept;
}

}  // namespace

void AppendClipped(const std::array<Vertex, 3>& triangle, const Rect& clip, std::vector<Vertex>& vertices,
                   std::vector<int>& indices) {
    Polygon polygon{{triangle[0], triangle[1], triangle[2]}, 3};
    for (const int axis : {0, 1}) {
        polygon = Cut(Cut(polygon, axis, clip.Min()[axis], 1), axis, clip.Max()[axis], -1);
    }
    if (polygon.count < 3) return;

    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.count);
    for (int corner = 2; corner < polygon.count; ++corner) {
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
    }
}

}  // namespace vorn
