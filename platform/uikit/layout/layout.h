// Automatic layout. Sources say what size an object would like, and controllers place rectangles. All widths
// (axis 0) are settled before any height (axis 1) is asked for.
#pragma once

#include "base/types/class.h"
#include "uikit/widget.h"

namespace vorn {

// A negative size is no opinion.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    // Its share of the space that is left over.
    float flexible = -1;
};

class LayoutSource {
public:
    virtual LayoutSizes Measure(int axis) = 0;
    // Of each size, the sources of the highest priority that have an opinion decide, and the largest wins.
    virtual int LayoutPriority() const { return 0; }

protected:
    virtual ~LayoutSource() = default;
};

class LayoutController {
public:
    virtual void Arrange(int axis) = 0;
    // True when it sizes its own rectangle, false when it places its children.
    virtual bool ArrangesItself() const { return false; }

protected:
    virtual ~LayoutController() = default;
};

// A point of a rectangle, row by row from the top left.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1, from the left or from the top.
constexpr float AlignmentAlong(int axis, TextAnchor anchor) {
    const int place = static_cast<int>(anchor);
    return static_cast<float>(axis == 0 ? place % 3 : place / 3) / 2;
}

class Layout {
public:
    // Reads one size from a layout source, negative for no opinion.
    using LayoutProperty = Func<float(Ref<Widget>)>;

    Layout() = delete;

    // What the object's sources come to. None is negative, and the preferred size is at least the minimum.
    static LayoutSizes Measure(const RectTransform& rect, int axis);
    // What the enabled layout sources of the rectangle's object say of one size, weighed as Measure weighs
    // them; the default when none has an opinion.
    static float LayoutValueOf(const RectTransform& rect, const LayoutProperty& property, float defaultValue);

    // Has the layout that the rectangle belongs to made again, at the next canvas rebuild.
    static void MarkForRebuild(RectTransform& rect);
    // Lays out the rectangle and what it controls, at once.
    static void RebuildNow(RectTransform& root);

    static void Describe(Class<Layout>& type);
};

// The base of the widgets that exist for layout. Their settings are plain fields: scripts and templates set
// them through Setting, and other code calls SetLayoutDirty after a change.
class LayoutWidget : public Widget {
public:
    void SetLayoutDirty() { Layout::MarkForRebuild(GetRectTransform()); }

protected:
    LayoutWidget() = default;

    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }
    void OnParentChanged() override { SetLayoutDirty(); }

    // Describes a field as a stored property whose change marks the layout.
    template <auto Field, class Self, class Base>
    static void Setting(Class<Self, Base>& type, const char* name) {
        using T = std::remove_cvref_t<decltype(std::declval<Self>().*Field)>;
        const auto set = [](Self& self, T value) {
            if (Assign(self.*Field, value) && self.IsActiveAndEnabled()) self.SetLayoutDirty();
        };
        type.Property(
            name, [](Self& self) { return self.*Field; }, set, Stored);
    }
};

}  // namespace vorn
