// Draws a line from one object to another along a quadratic curve, bowed at a point between them, and turns
// an arrow along the curve's end.
#pragma once

#include "core/toolkit/bezier2.h"
#include "scene/behaviour.h"

namespace vorn {

class LineRenderer;

class CurveLineRender final : public Behaviour {
public:
    // Moves the two ends there, then draws.
    void SetPosition(Vector3 start, Vector3 end);

    void Update() override { Redraw(); }

    static void Describe(Class<CurveLineRender, Behaviour>& type);

    Ref<Transform> Obj1, Obj2;
    Ref<Transform> Arrow;
    // The line has as many points; a change takes effect at the next drawing.
    int VertexNum = 100;
    // Added to the point at CenterPercent of the way from Obj1 to Obj2, to make the curve's control point.
    Vector3 CenterOffset;
    float CenterPercent = 0.5f;

private:
    void Awake() override;
    void Redraw();

    Ref<LineRenderer> m_line;
    Bezier2 m_curve;
};

}  // namespace vorn
