/*
 * Raycasters add themselves to a global list while enabled, and CastAll asks each in turn, then
 * sorts what they found together. One kind tests the graphics of a canvas, the other sends a ray
 * from a camera at colliders. Both fill in the same PointerHit fields, which is what lets their
 * hits be compared.
 */
#include "uikit/events/raycaster.h"

#include "base/immortal.h"
#include "base/log.h"
#include "base/types/class.h"
#include "graphics/camera.h"
#include "physics/physics.h"
#include "uikit/canvas/canvas.h"
#include "uikit/drawing/graphic.h"

namespace vorn {
namespace {

struct Raycasters {
    std::vector<Ref<Raycaster>> enabled;
};

// Counts the canvases whose sorting canvas is drawn earlier, so the first drawn has rank 0 and
// later ones rank higher. Canvases with the same sorting canvas share a rank.
int RankOf(const Canvas& canvas) {
    return static_cast<int>(std::ranges::count_if(Canvas::All(), [&](const Ref<Canvas>& other) {
        return other->SortingCanvas().IsDrawnBefore(canvas.SortingCanvas());
    }));
}

}  // namespace

void Raycaster::CastAll(Vector2 screenPoint, std::vector<PointerHit>& hits) {
    hits.clear();
    for (const Ref<Raycaster>& raycaster : Global<Raycasters>().enabled) {
        // The loop walks the live list, so a Cast that enabled or disabled a raycaster would
        // invalidate it. One that throws does not stop the others.
        Guarded([&] { raycaster->Cast(screenPoint, hits); });
    }
    std::ranges::sort(hits, &PointerHit::IsAbove);
}

void Raycaster::OnEnable() {
    Global<Raycasters>().enabled.push_back(this);
}

void Raycaster::OnDisable() {
    std::erase(Global<Raycasters>().enabled, this);
}

void GraphicRaycaster::Cast(Vector2 screenPoint, std::vector<PointerHit>& hits) {
    Canvas* canvas = FindEnabled<Canvas>(GetSceneObject());
    if (!canvas || !canvas->PixelRect().Contains(screenPoint)) return;

    const Ref<Camera> camera = canvas->EventCamera();
    const std::span<const Ref<Graphic>> graphics = canvas->Graphics();
    for (int depth = 0; depth < std::ssize(graphics); ++depth) {
        const Ref<Graphic>& graphic = graphics[depth];
        // Depth is the index in the canvas's list, and skipped graphics still use up theirs.
        if (!graphic || !graphic->HitTest(screenPoint, camera) || graphic->GetCanvas() != canvas) continue;
        hits.push_back(
            {graphic->GetSceneObject(), camera, camera ? camera->depth : 0, RankOf(*canvas), depth});
    }
}

void ColliderRaycaster::Cast(Vector2 screenPoint, std::vector<PointerHit>& hits) {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera || !camera->IsActiveAndEnabled() || !camera->PixelRect().Contains(screenPoint)) return;

    const float reach = camera->farClipPlane - camera->nearClipPlane;
    // An eventMask of -1 has every bit set, so by default the camera's culling mask alone decides.
    for (const RaycastHit& hit : Physics::RaycastAll(camera->RayFromScreenPoint(screenPoint), reach,
                                                     camera->cullingMask & eventMask)) {
        // RankOf never goes below 0, so a rank of -1 is lower than that of any graphic.
        hits.push_back({&hit.collider->GetSceneObject(), camera, camera->depth, -1, 0, hit.distance});
    }
}

void GraphicRaycaster::Describe(Class<GraphicRaycaster, Raycaster>& type) {
    type.Requires<Canvas>();
}

void ColliderRaycaster::Describe(Class<ColliderRaycaster, Raycaster>& type) {
    type.Requires<Camera>().Field("eventMask", &ColliderRaycaster::eventMask, Stored);
}

const Described<Raycaster> kRaycaster("Engine.UIEvents.Raycaster");
const Described<GraphicRaycaster> kGraphicRaycaster("Engine.UI.GraphicRaycaster");
const Described<ColliderRaycaster> kColliderRaycaster("Engine.UIEvents.ColliderRaycaster");

}  // namespace vorn
