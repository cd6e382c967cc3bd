/*
 * Bends a line between two transforms. Update redraws it from wherever Obj1 and Obj2 are now, so
 * they may be moved directly; SetPosition moves them and draws at once.
 */
#include "ui/kit/curve_line_render.h"

#include "base/types/class.h"
#include "particles/line_renderer.h"

namespace vorn {

void CurveLineRender::Awake() {
    m_line = GetComponent<LineRenderer>();
    if (!m_line) m_line = GetSceneObject().AddComponent<LineRenderer>();
    m_line->SetPositionCount(std::max(VertexNum, 0));
}

void CurveLineRender::SetPosition(Vector3 start, Vector3 end) {
    if (Obj1) Obj1->SetPosition(start);
    if (Obj2) Obj2->SetPosition(end);
    Redraw();
}

// The first point lies one step along the curve, and the last on its end.
void CurveLineRender::Redraw() {
    // With either end missing, the line keeps its last shape.
    if (!Obj1 || !Obj2 || !m_line) return;
    m_curve.p0 = Obj1->Position();
    m_curve.p2 = Obj2->Position();
    // From (0, 0, 0) to (10, 0, 0), at 0.5 and with the offset (0, 2, 0), the control point is (5,
    // 2, 0) and the arrow heads along (5, -2, 0).
    m_curve.p1 = Lerp(m_curve.p0, m_curve.p2, CenterPercent) + CenterOffset;
    const int count = std::max(VertexNum, 0);
    if (m_line->PositionCount() != count) m_line->SetPositionCount(count);
    // Four points lie at 0.25, 0.5, 0.75 and 1.
    for (int point = 0; point < count; ++point) {
        m_line->SetPosition(
            point, m_curve.GetPointAtTime(static_cast<float>(point + 1) / static_cast<float>(count)));
    }
    const Vector3 heading = m_curve.p2 - m_curve.p1;
    // A zero heading gives no direction, so the arrow keeps its rotation.
    if (Arrow && heading != Vector3{}) Arrow->SetRotation(Quaternion::LookRotation(heading));
}

void CurveLineRender::Describe(Class<CurveLineRender, Behaviour>& type) {
    type.Method("SetPosition", &CurveLineRender::SetPosition, Names("start", "end"))
        .Field("Obj1", &CurveLineRender::Obj1, Stored)
        .Field("Obj2", &CurveLineRender::Obj2, Stored)
        .Field("Arrow", &CurveLineRender::Arrow, Stored)
        .Field("VertexNum", &CurveLineRender::VertexNum, Stored)
        .Field("CenterOffset", &CurveLineRender::CenterOffset, Stored)
        .Field("CenterPercent", &CurveLineRender::CenterPercent, Stored);
}

const Described<CurveLineRender> kCurveLineRender("CurveLineRender");

}  // namespace vorn
