#include "uikit/widget.h"

#include "base/types/class.h"
#include "uikit/rebuilds.h"

namespace vorn {

bool IsEnabled(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return behaviour && behaviour->IsActiveAndEnabled();
}

RectTransform& Widget::GetRectTransform() const {
    RectTransform* rect = RectTransform::Of(GetSceneObject());
    if (!rect) throw Error("\"{}\" has no rect transform", Name());
    return *rect;
}

void Widget::RequestRebuild(RebuildStep step) {
    if (IsActiveAndEnabled()) Rebuilds::Queue(*this, step);
}

void Widget::Broadcast(void (Widget::*hook)()) const {
    if (!GetSceneObject().ActiveInHierarchy()) return;
    for (const Ref<Widget>& widget : GetSceneObject().GetComponentsInChildren<Widget>()) {
        if (widget && widget->IsActiveAndEnabled()) Guarded([&] { (*widget.*hook)(); });
    }
}

void Widget::Describe(Class<Widget, Behaviour>& type) {
    type.Requires<RectTransform>().Property("rectTransform", &Widget::GetRectTransform);
}

const Described<Widget> kWidget("Engine.UI.Widget");
const DescribedEnum<RebuildStep> kRebuildStep("Engine.UI.RebuildStep",
                                              {{"AfterLayout", RebuildStep::AfterLayout},
                                               {"Geometry", RebuildStep::Geometry},
                                               {"AfterGeometry", RebuildStep::AfterGeometry}});

}  // namespace vorn
