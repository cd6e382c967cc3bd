/*
 * Projects a material onto what a camera is about to draw. Project runs over a queue that is
 * already filled, tests the box of each draw's mesh against the projector's view and, for those it
 * reaches, adds the same mesh again with the projector's material. The added draws share one set
 * of matrices, which the material's shader can use to find its place in the projection and the
 * distance from the near plane.
 */
#include "graphics/projector.h"

#include "base/types/class.h"

namespace vorn {
namespace {

const PropertyId kProjector("_Projector"), kProjectorClip("_ProjectorClip");

// Across the view from 0 to 1 in x and y, and the clip space's z as it is.
Matrix4x4 ClipToTexture() {
    // Works before the division by w: x of -w becomes 0 and x of w becomes w, which the division
    // then turns into 0 and 1.
    return Matrix4x4::TRS({0.5f, 0.5f, 0}, {}, {0.5f, 0.5f, 1});
}

}  // namespace

// Divides by the depth range and, when orthographic, by the size, so Project turns away equal
// planes and a size of 0 before it calls this.
Matrix4x4 Projector::WorldToClip() const {
    const Quaternion back = GetTransform().Rotation().Inverse();
    const Matrix4x4 worldToView = Matrix4x4::TRS(back * -GetTransform().Position(), back, {1, 1, 1});
    const float range = farClipPlane - nearClipPlane, middle = (farClipPlane + nearClipPlane) / range;
    const float aspect = aspectRatio > 0 ? aspectRatio : 1;
    if (orthographic) {
        const float y = 1 / orthographicSize, x = y / aspect;
        // Maps the near plane to -1 and the far one to 1: with planes at 1 and 11, middle is 1.2
        // and the scale 0.2, so z of 1 gives -1 and z of 11 gives 1.
        return Matrix4x4::TRS({0, 0, -middle}, {}, {x, y, 2 / range}) * worldToView;
    }
    const float y = 1 / std::tan(fieldOfView * kRadiansPerDegree / 2), x = y / aspect;
    // Each inner brace is a column. The third copies the view's z into w, so dividing by w shrinks
    // x and y with distance.
    const Matrix4x4 projection{{{{x, 0, 0, 0},
                                 {0, y, 0, 0},
                                 {0, 0, middle, 1},
                                 {0, 0, -2 * farClipPlane * nearClipPlane / range, 0}}}};
    return projection * worldToView;
}

void Projector::Project(DrawQueue& queue) {
    if (!material || !material->GetShader() || nearClipPlane == farClipPlane) return;
    if (orthographic && orthographicSize == 0) return;
    const Matrix4x4 worldToClip = WorldToClip();
    // The distance from the near plane to the far: z of the view, mapped from its planes to 0 and 1.
    const Quaternion back = GetTransform().Rotation().Inverse();
    const Matrix4x4 worldToView = Matrix4x4::TRS(back * -GetTransform().Position(), back, {1, 1, 1});
    const float range = farClipPlane - nearClipPlane;
    // Also by columns: the distance lands in x, so with planes at 1 and 11 a point at z of 6 gives
    // 0.5.
    const Matrix4x4 viewToDistance{
        {{{0, 0, 0, 0}, {0, 0, 0, 0}, {1 / range, 0, 0, 0}, {-nearClipPlane / range, 0, 0, 1}}}};
    m_values.SetMatrix(kProjector, ClipToTexture() * worldToClip);
    m_values.SetMatrix(kProjectorClip, viewToDistance * worldToView);

    // The count is taken before the loop, so the draws added in it are not visited and projected
    // onto in turn.
    for (std::size_t index = 0, count = queue.Count(); index < count; ++index) {
        const DrawOrder& order = queue.OrderAt(index);
        const DrawCall& call = queue.CallAt(index);
        // A set bit leaves that layer out: ignoreLayers of 8 skips layer 3. Skipping draws with
        // this same material keeps projectors that share it from projecting onto each other's
        // additions.
        if ((ignoreLayers >> order.layer & 1) != 0 || call.material == material.Get()) continue;
        if (!Reaches(worldToClip, call)) continue;
        DrawOrder over = order;
        // The rest of the order is the original draw's; only the queue comes from the projector's
        // material.
        over.queue = material->RenderQueue();
        queue.Add(over, {.mesh = call.mesh,
                         .material = material.Get(),
                         .model = call.model,
                         .indices = call.indices,
                         .overrides = &m_values});
    }
}

// Whether the box of the draw's mesh meets the projector's view: whether its corners do not all lie beyond
// one face of it.
bool Projector::Reaches(const Matrix4x4& worldToClip, const DrawCall& call) const {
    const Bounds local = call.mesh->GetBounds();
    const Matrix4x4 toClip = worldToClip * call.model;
    int outside[6] = {};
    // The three low bits of the index pick the signs, so corner 5 is at plus x, minus y and plus
    // z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point =
            local.center + local.Extents() * Vector3{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                                                     corner & 4 ? 1.0f : -1.0f};
        const Vector4 clip = toClip * Vector4{point.x, point.y, point.z, 1};
        // Compares with w instead of dividing by it, so a corner level with the projector or
        // behind it needs no special case.
        outside[0] += clip.x < -clip.w;
        outside[1] += clip.x > clip.w;
        outside[2] += clip.y < -clip.w;
        outside[3] += clip.y > clip.w;
        outside[4] += clip.z < -clip.w;
        outside[5] += clip.z > clip.w;
    }
    // All eight corners must be beyond the same face to rule the draw out. A box that passes a
    // corner of the view can still count as reached, which costs a draw but loses no picture.
    return std::ranges::none_of(outside, [](int count) { return count == 8; });
}

void Projector::Describe(Class<Projector, Behaviour>& type) {
    type.Field("orthographic", &Projector::orthographic, Stored)
        .Field("orthographicSize", &Projector::orthographicSize, Stored)
        .Field("fieldOfView", &Projector::fieldOfView, Stored)
        .Field("aspectRatio", &Projector::aspectRatio, Stored)
        .Field("nearClipPlane", &Projector::nearClipPlane, Stored)
        .Field("farClipPlane", &Projector::farClipPlane, Stored)
        .Field("material", &Projector::material, Stored)
        .Field("ignoreLayers", &Projector::ignoreLayers, Stored);
}

const Described<Projector> kProjector("Engine.Projector");

}  // namespace vorn
