#include "uikit/widget.h"

#include <deque>

#include "base/scope_exit.h"
#include "base/types/class.h"
#include "uikit/rebuilds.h"

namespace vorn {
namespace {

// The widgets on and below an active object, as GetComponentsInChildren finds them, into a list that keeps
// its memory: a group that a recycled row brings back broadcasts in every frame of scrolling.
void CollectWidgets(const SceneObject& object, std::vector<Ref<Widget>>& found) {
    for (const Ref<Component>& component : object.Components()) {
        if (Ref<Widget> widget = component.As<Widget>()) found.push_back(std::move(widget));
    }
    for (const Ref<SceneObject>& child : object.Children().Items()) {
        if (child->ActiveFlag()) CollectWidgets(*child, found);
    }
}

}  // namespace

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

// A hook may broadcast in turn; each depth has a list of its own, which a deque does not move.
void Widget::Broadcast(void (Widget::*hook)()) const {
    if (!GetSceneObject().ActiveInHierarchy()) return;
    static std::deque<std::vector<Ref<Widget>>> s_lists;
    static std::size_t s_depth = 0;
    if (s_lists.size() == s_depth) s_lists.emplace_back();
    std::vector<Ref<Widget>>& widgets = s_lists[s_depth++];
    const ScopeExit done([&] {
        widgets.clear();
        --s_depth;
    });
    CollectWidgets(GetSceneObject(), widgets);
    for (const Ref<Widget>& widget : widgets) {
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
