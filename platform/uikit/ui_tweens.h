// Tweens of the user interface. The rectangle or the group is their target.
#pragma once

#include "tween/tweener.h"
#include "uikit/canvas/canvas_group.h"

namespace vorn {

Ref<Tweener> TweenAnchoredPosition(RectTransform& rect, Vector2 to, float duration,
                                   Snapping snapping = Snapping::Off);
Ref<Tweener> TweenAnchoredPosition3D(RectTransform& rect, Vector3 to, float duration,
                                     Snapping snapping = Snapping::Off);
Ref<Tweener> TweenFade(CanvasGroup& group, float alpha, float duration);

}  // namespace vorn
