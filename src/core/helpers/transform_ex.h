// Placing transforms and UI rectangles under a parent in one call.
#pragma once

#include "uikit/rect_transform.h"

namespace vorn {

// Each does nothing when a transform it needs is missing.
class TransformEx {
public:
    TransformEx() = delete;

    // Keeps its place in the world, at scale 1.
    static void SetParentScaled(const Ref<Transform>& trans, const Ref<Transform>& parent);
    // At the parent's origin, unturned, at scale 1; with resetLayer, on the parent's layer, with all below
    // it.
    static void AddChild(const Ref<Transform>& trans, const Ref<SceneObject>& child, bool resetLayer);
    static void AddChild(const Ref<Transform>& trans, const Ref<Transform>& child, bool resetLayer);
    static void ResetLayer(const Ref<Transform>& trans, const Ref<Transform>& child);
    // By its scale, so that it stays active.
    static void SetVisible(const Ref<Transform>& trans, bool visible);
    static void Reset(const Ref<Transform>& trans);
};

class RectTransformEx {
public:
    RectTransformEx() = delete;

    // Fills the parent.
    static void SetParentFull(const Ref<RectTransform>& rectTrans, const Ref<Transform>& parent);
    // Sits at the parent's centre, at its own size.
    static void SetParentCenter(const Ref<RectTransform>& rectTrans, const Ref<Transform>& parent);
    // In canvas units, from the canvas's bottom left corner.
    static Rect GetRect(const RectTransform& rectTrans, const RectTransform& canvasRectTrans);
};

}  // namespace vorn
