/*
 * Keeps a list of points within a size limit and turns it into a ribbon mesh when the renderer
 * asks for geometry. The setters refuse bad counts and indices by throwing before they change
 * anything. Geometry measures the line, spreads width and colour along it and passes the points to
 * BuildRibbon, which fills the one mesh that the line owns.
 */
#include "particles/line_renderer.h"

#include "base/types/class.h"
#include "particles/ribbon.h"

namespace vorn {
namespace {

// However many a script asks for, so that no line can take all the memory or hold up a frame for long.
constexpr int kMostPositions = 1'000'000;

void CheckCount(std::size_t count) {
    if (count > kMostPositions) throw Error("positionCount: {} is above {}", count, kMostPositions);
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
    // Checked before the cast, since a negative count would turn into a huge unsigned one and the
    // error would report that instead.
    if (count < 0) throw Error("positionCount: {} is below 0", count);
    CheckCount(static_cast<std::size_t>(count));
    m_positions.resize(static_cast<std::size_t>(count));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) throw Error("index {} is out of range", index);
    return m_positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) throw Error("index {} is out of range", index);
    m_positions[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
    CheckCount(positions.size());
    m_positions = std::move(positions);
}

// Made anew whenever it is asked for; the vertices keep their memory.
Mesh* LineRenderer::Geometry() const {
    // One buffer for each thread, shared by the lines built on it, so it must be emptied first;
    // clearing keeps its capacity.
    thread_local std::vector<RibbonPoint> points;
    points.clear();
    float length = 0;
    for (std::size_t index = 0; index < m_positions.size(); ++index) {
        if (index > 0) length += Distance(m_positions[index - 1], m_positions[index]);
        points.push_back({.position = m_positions[index], .along = length});
    }
    // A second pass, because the share of the way needs the total length. Positions at 0, 1 and 4
    // on an axis give 0, 0.25 and 1. If all positions coincide the length is 0, and each point
    // takes the start width and colour.
    for (RibbonPoint& point : points) {
        const float along = length > 0 ? point.along / length : 0;
        point.along = along;
        point.width = Lerp(startWidth, endWidth, along) * widthMultiplier;
        point.color = Lerp(startColor, endColor, along);
    }
    BuildRibbon(points, loop, *m_mesh);
    return m_mesh->Indices().empty() ? nullptr : m_mesh.Get();
}

Matrix4x4 LineRenderer::GeometryToWorld() const {
    return useWorldSpace ? Matrix4x4() : GetTransform().LocalToWorld();
}

void LineRenderer::Describe(Class<LineRenderer, Renderer>& type) {
    // The list is stored through SetPositions, so the limit holds for it there too.
    type.Property("positionCount", &LineRenderer::PositionCount, &LineRenderer::SetPositionCount)
        .Method("GetPosition", &LineRenderer::GetPosition, Names("index"))
        .Method("SetPosition", &LineRenderer::SetPosition, Names("index", "position"))
        .Method("SetPositions", &LineRenderer::SetPositions, Names("positions"))
        .Stored("positions", &LineRenderer::Positions, &LineRenderer::SetPositions)
        .Field("startWidth", &LineRenderer::startWidth, Stored)
        .Field("endWidth", &LineRenderer::endWidth, Stored)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier, Stored)
        .Field("startColor", &LineRenderer::startColor, Stored)
        .Field("endColor", &LineRenderer::endColor, Stored)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace, Stored)
        .Field("loop", &LineRenderer::loop, Stored);
}

const Described<LineRenderer> kLineRenderer("Engine.LineRenderer");

}  // namespace vorn
