// Draws a strip behind its object as it moves: a point wherever the object has gone `minVertexDistance` since
// the last, each kept for `time` seconds of game time. The strip is `startWidth` wide and `startColor` at the
// object, and narrows to `endWidth` and `endColor` at its oldest point. The points are in the world.
#pragma once

#include "graphics/renderer.h"

namespace vorn {

class TrailRenderer final : public Renderer {
public:
    // Forgets every point.
    void Clear() { m_points.clear(); }
    // The points that the strip runs through, the object's own place last.
    int PositionCount() const;

    // Takes its object's present place, and lets go of points older than `time`. The frame calls it.
    static void FollowAll();

    static void Describe(Class<TrailRenderer, Renderer>& type);

    float time = 5;
    float startWidth = 1, endWidth = 0, widthMultiplier = 1;
    Color startColor = kWhite, endColor = {1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    bool emitting = true;

private:
    struct Point {
        Vector3 position;
        float born;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Follow();

    Mesh* Geometry() const override;
    Matrix4x4 GeometryToWorld() const override { return {}; }

    std::vector<Point> m_points;  // the oldest first
    mutable Ref<Mesh> m_mesh = New<Mesh>();
};

}  // namespace vorn
