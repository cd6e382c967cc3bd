// Draws a strip through its positions that faces each camera, from `startWidth` and `startColor` at the first
// to `endWidth` and `endColor` at the last, along the strip's length.
#pragma once

#include "graphics/renderer.h"

namespace vorn {

class LineRenderer final : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(m_positions.size()); }
    // New positions are at the origin.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    const std::vector<Vector3>& Positions() const { return m_positions; }
    void SetPositions(std::vector<Vector3> positions);

    static void Describe(Class<LineRenderer, Renderer>& type);

    float startWidth = 1, endWidth = 1, widthMultiplier = 1;
    Color startColor = kWhite, endColor = kWhite;
    bool useWorldSpace = true;  // else the positions are in its object's space
    bool loop = false;          // joins the last position to the first

private:
    Mesh* Geometry() const override;
    Matrix4x4 GeometryToWorld() const override;

    std::vector<Vector3> m_positions;
    mutable Ref<Mesh> m_mesh = New<Mesh>();
};

}  // namespace vorn
