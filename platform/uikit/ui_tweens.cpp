/*
 * Each function hands TweenValue its target, a property name, a matching getter and setter, the
 * end value and the duration.
 */
#include "uikit/ui_tweens.h"

namespace vorn {

Ref<Tweener> TweenAnchoredPosition(RectTransform& rect, Vector2 to, float duration, Snapping snapping) {
    return TweenValue(rect, "position", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                      to, duration, snapping);
}

Ref<Tweener> TweenAnchoredPosition3D(RectTransform& rect, Vector3 to, float duration, Snapping snapping) {
    // This shares the name "position" with the two-dimensional form, though its accessors differ.
    return TweenValue(rect, "position", &RectTransform::AnchoredPosition3D,
                      &RectTransform::SetAnchoredPosition3D, to, duration, snapping);
}

Ref<Tweener> TweenFade(CanvasGroup& group, float alpha, float duration) {
    return TweenValue(group, "alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

}  // namespace vorn
