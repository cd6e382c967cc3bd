#include "particles/trail_renderer.h"

#include "base/game_time.h"
#include "base/immortal.h"
#include "base/types/class.h"
#include "particles/ribbon.h"
#include "scene/frame_loop.h"
#include "scene/scene_object.h"

namespace vorn {
namespace {

struct Following {
    std::vector<Ref<TrailRenderer>> trails;
};

}  // namespace

int TrailRenderer::PositionCount() const {
    const bool ahead = !m_points.empty() && m_points.back().position != GetTransform().Position();
    return static_cast<int>(m_points.size()) + ahead;
}

void TrailRenderer::FollowAll() {
    for (const Ref<TrailRenderer>& trail : Global<Following>().trails) trail->Follow();
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    Global<Following>().trails.push_back(this);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    std::erase(Global<Following>().trails, this);
}

void TrailRenderer::Follow() {
    const float now = Time::Now();
    std::erase_if(m_points, [&](const Point& point) { return now - point.born >= time; });
    if (!emitting) return;
    const Vector3 here = GetTransform().Position();
    if (m_points.empty() || Distance(m_points.back().position, here) >= minVertexDistance) {
        m_points.push_back({here, now});
    }
}

// The strip runs from the oldest point to the object, which is its newest.
Mesh* TrailRenderer::Geometry() const {
    thread_local std::vector<RibbonPoint> points;
    points.clear();
    if (m_points.empty()) return nullptr;
    const float now = Time::Now();
    const auto add = [&](Vector3 position, float age) {
        const float old = time > 0 ? Clamp01(age / time) : 1;
        points.push_back({.position = position,
                          .width = Lerp(startWidth, endWidth, old) * widthMultiplier,
                          .color = Lerp(startColor, endColor, old),
                          .along = old});
    };
    for (const Point& point : m_points) add(point.position, now - point.born);
    const Vector3 here = GetTransform().Position();
    if (here != m_points.back().position) add(here, 0);
    BuildRibbon(points, false, *m_mesh);
    return m_mesh->Indices().empty() ? nullptr : m_mesh.Get();
}

void TrailRenderer::Describe(Class<TrailRenderer, Renderer>& type) {
    type.Method("Clear", &TrailRenderer::Clear)
        .Property("positionCount", &TrailRenderer::PositionCount)
        .Field("time", &TrailRenderer::time, Stored)
        .Field("startWidth", &TrailRenderer::startWidth, Stored)
        .Field("endWidth", &TrailRenderer::endWidth, Stored)
        .Field("widthMultiplier", &TrailRenderer::widthMultiplier, Stored)
        .Field("startColor", &TrailRenderer::startColor, Stored)
        .Field("endColor", &TrailRenderer::endColor, Stored)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance, Stored)
        .Field("emitting", &TrailRenderer::emitting, Stored);
}

const Described<TrailRenderer> kTrailRenderer("Engine.TrailRenderer");

const bool kHooked = (FrameLoop::At(Slot::Trails) += &TrailRenderer::FollowAll, true);

}  // namespace vorn
