// Builds interfaces for tests and benchmarks.
#pragma once

#include "uikit/rect_transform.h"

namespace vorn {

// A T on a new child of the parent's object. The area is measured from the parent's bottom left corner.
template <class T>
Ref<T> AddWidget(const Component& parent, Rect area) {
    const Ref<RectTransform> rect = RectTransform::Create("Widget", parent.GetSceneObject());
    rect->SetAnchors({}, {});
    rect->SetOffsets(area.Min(), area.Max());
    return rect->GetSceneObject().AddComponent<T>();
}

}  // namespace vorn
