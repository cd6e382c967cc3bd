/*
 * Start keeps the image's material, and AcceptsHit reads the hole's corners from it at each test,
 * so a hole moved in that material counts at once.
 */
#include "ui/masks/mask_touch_ignore.h"

#include "base/types/class.h"
#include "graphics/material.h"
#include "uikit/drawing/graphic.h"

namespace vorn {
namespace {

const PropertyId kTopLeft("_Pt1"), kBottomRight("_Pt2");

Vector3 ToVector3(Vector4 vector) {
    return {vector.x, vector.y, vector.z};
}

}  // namespace

void MaskTouchIgnore::Start() {
    if (const Ref<Graphic> image = GetSceneObject().GetComponent<Graphic>())
        m_material = image->GetMaterial();
}

bool MaskTouchIgnore::AcceptsHit(Vector2 screenPoint, const Ref<Camera>& /*camera*/) {
    // When disabled, or without a material, the whole image takes touches.
    if (!Enabled() || !m_material) return true;
    const Transform& transform = GetTransform();
    const Vector3 topLeft = transform.TransformPoint(ToVector3(m_material->GetVector(kTopLeft)));
    const Vector3 bottomRight = transform.TransformPoint(ToVector3(m_material->GetVector(kBottomRight)));
    // Edges belong to the hole. With corners (100, 300) and (200, 200), the point (150, 250)
    // passes through and (150, 320) is taken.
    const bool inHole = topLeft.x <= screenPoint.x && screenPoint.x <= bottomRight.x &&
                        bottomRight.y <= screenPoint.y && screenPoint.y <= topLeft.y;
    return !inHole;
}

void MaskTouchIgnore::Describe(Class<MaskTouchIgnore, Behaviour>& /*type*/) {}

const Described<MaskTouchIgnore> kMaskTouchIgnore("MaskTouchIgnore");

}  // namespace vorn
