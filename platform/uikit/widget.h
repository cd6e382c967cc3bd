// The base of the components of the user interface: a behaviour on a rectangle, which takes part in the
// canvas rebuild.
#pragma once

#include <bitset>

#include "scene/behaviour.h"
#include "uikit/rect_transform.h"

namespace vorn {

// In the order they run, after the rectangles have been announced and laid out.
enum class RebuildStep { AfterLayout, Geometry, AfterGeometry };
inline constexpr int kRebuildSteps = 3;

// False when the field held that value already.
template <class T>
bool Assign(T& field, const std::type_identity_t<T>& value) {
    if (field == value) return false;
    field = value;
    return true;
}

class Widget : public Behaviour {
public:
    RectTransform& GetRectTransform() const;

    // Has Rebuild called at that step of the next canvas rebuild, once, if it is active and enabled now and
    // then.
    void RequestRebuild(RebuildStep step);
    virtual void Rebuild(RebuildStep /*step*/) {}

    // These reach the widgets that are active and enabled.
    // The size or the pivot of its rectangle is not what it was at the last canvas rebuild.
    virtual void OnRectChanged() {}
    // A canvas on or above its object has come, gone, or changed its scale or sorting.
    virtual void OnCanvasChanged() {}
    // A canvas group on or above its object has come, gone, or changed what it lets through.
    virtual void OnCanvasGroupChanged() {}

    static void Describe(Class<Widget, Behaviour>& type);

protected:
    Widget() = default;

    // Calls the hook of every widget on and below this one's object.
    void Broadcast(void (Widget::*hook)()) const;

private:
    friend class Rebuilds;

    std::bitset<kRebuildSteps> m_requested;
};

// Whether it is a behaviour that is enabled, on an active object, and not being destroyed.
bool IsEnabled(const Component& component);

// The first T on the object that is enabled. T is a component class or an interface.
template <class T>
T* FindEnabled(const SceneObject& object) {
    for (const Ref<Component>& component : object.Components().subspan(1)) {
        if (auto* found = dynamic_cast<T*>(component.Get()); found && IsEnabled(*component)) return found;
    }
    return nullptr;
}

// Calls `visit` with each such T. It may add and destroy components.
template <class T>
void ForEachEnabled(const SceneObject& object, auto visit) {
    for (std::size_t index = 1; index < object.Components().size(); ++index) {
        Component* component = object.Components()[index].Get();
        if (auto* found = dynamic_cast<T*>(component); found && IsEnabled(*component)) visit(*found);
    }
}

}  // namespace vorn
