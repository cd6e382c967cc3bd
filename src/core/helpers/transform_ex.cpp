#include "core/helpers/transform_ex.h"

#include "base/log.h"

namespace vorn {

void TransformEx::SetParentScaled(const Ref<Transform>& trans, const Ref<Transform>& parent) {
    if (!trans || !parent) return;
    trans->SetParent(parent, true);
    trans->SetLocalScale({1, 1, 1});
}

void TransformEx::AddChild(const Ref<Transform>& trans, const Ref<SceneObject>& child, bool resetLayer) {
    if (child) AddChild(trans, Ref<Transform>(&child->GetTransform()), resetLayer);
}

void TransformEx::AddChild(const Ref<Transform>& trans, const Ref<Transform>& child, bool resetLayer) {
    if (!trans || !child) return;
    child->SetParent(trans, true);
    Reset(child);
    if (resetLayer) ResetLayer(trans, child);
}

void TransformEx::ResetLayer(const Ref<Transform>& trans, const Ref<Transform>& child) {
    if (!trans || !child) return;
    SceneObject& object = child->GetSceneObject();
    object.SetLayer(trans->GetSceneObject().Layer());
    for (const Ref<SceneObject>& below : object.Children().Snapshot()) {
        ResetLayer(child, Ref<Transform>(&below->GetTransform()));
    }
}

void TransformEx::SetVisible(const Ref<Transform>& trans, bool visible) {
    if (trans) trans->SetLocalScale(visible ? Vector3{1, 1, 1} : Vector3{});
}

void TransformEx::Reset(const Ref<Transform>& trans) {
    if (!trans) return;
    trans->SetLocalPosition({});
    trans->SetLocalRotation({});
    trans->SetLocalScale({1, 1, 1});
}

void RectTransformEx::SetParentFull(const Ref<RectTransform>& rectTrans, const Ref<Transform>& parent) {
    if (!rectTrans) return;
    rectTrans->SetParent(parent, true);
    rectTrans->SetLocalScale({1, 1, 1});
    rectTrans->SetPivot({0.5f, 0.5f});
    rectTrans->SetAnchors({0, 0}, {1, 1});
    rectTrans->SetOffsets({}, {});
    rectTrans->SetLocalRotation({});
    const Vector3 position = rectTrans->LocalPosition();
    rectTrans->SetLocalPosition({position.x, position.y, 0});
}

void RectTransformEx::SetParentCenter(const Ref<RectTransform>& rectTrans, const Ref<Transform>& parent) {
    if (!rectTrans) return;
    rectTrans->SetParent(parent, false);
    rectTrans->SetLocalScale({1, 1, 1});
    rectTrans->SetPivot({0.5f, 0.5f});
    rectTrans->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rectTrans->SetAnchoredPosition3D({});
    rectTrans->SetLocalRotation({});
}

Rect RectTransformEx::GetRect(const RectTransform& rectTrans, const RectTransform& canvasRectTrans) {
    const RectTransform::Corners own = rectTrans.WorldCorners();
    const RectTransform::Corners canvas = canvasRectTrans.WorldCorners();
    const float scale = canvasRectTrans.LocalScale().x;
    if (scale == 0) {
        // A canvas scaled to nothing has no units; the rectangle is empty rather than infinite.
        static bool warned = false;
        if (!std::exchange(warned, true))
            Log::Warning("{}: the canvas {} has no size, so every rectangle in it is empty",
                         rectTrans.GetSceneObject().Name(), canvasRectTrans.GetSceneObject().Name());
        return {};
    }
    const Vector3 position = (own[0] - canvas[0]) / scale;
    const Vector3 size = (own[2] - own[0]) / scale;
    return {position.x, position.y, size.x, size.y};
}

}  // namespace vorn
