// The controllers that place their children: in a row, in a column, or in a grid. Inactive children, and
// those whose layout element says so, are left out.
#pragma once

#include "uikit/layout/layout.h"

namespace vorn {

struct Padding {
    bool operator==(const Padding&) const = default;

    static void Describe(Class<Padding>& type);

    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public LayoutWidget, public LayoutSource, public LayoutController {
public:
    static void Describe(Class<LayoutGroup, Widget>& type);

    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    void OnChildrenChanged() override { SetLayoutDirty(); }

    // Good until the next call.
    std::span<RectTransform* const> CollectChildren();
    float PaddingAlong(int axis) const;
    // Its size without the padding.
    float RoomAlong(int axis) const;
    // From the left or the top edge, for something of that size to be aligned in the room.
    float AlignedStart(int axis, float size) const;
    static void Place(RectTransform& child, int axis, float start, float size);

private:
    std::vector<RectTransform*> m_children;
};

// Each child gets its minimum size, then the same fraction of the way to its preferred one, and then its
// share of what is left.
class LinearLayoutGroup : public LayoutGroup {
public:
    LayoutSizes Measure(int axis) override;
    void Arrange(int axis) override;

    static void Describe(Class<LinearLayoutGroup, LayoutGroup>& type);

    float spacing = 0;
    // Otherwise a child keeps its size, and is aligned in its place.
    bool childControlWidth = true, childControlHeight = true;
    // Makes every child flexible.
    bool childForceExpandWidth = false, childForceExpandHeight = false;

protected:
    explicit LinearLayoutGroup(int mainAxis) : m_mainAxis(mainAxis) {}

private:
    bool ControlsSize(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    LayoutSizes SizesOf(const RectTransform& child, int axis) const;
    LayoutSizes MeasureChildren(int axis);
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);
    void PlaceInCell(RectTransform& child, int axis, float start, float size) const;

    int m_mainAxis;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    LayoutSizes Measure(int axis) override;
    void Arrange(int axis) override;

    static void Describe(Class<GridLayoutGroup, LayoutGroup>& type);

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    // The way that the cells are filled first.
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

private:
    // Columns and rows, with the number along `leadingAxis` taken from the room unless it is constrained.
    std::array<int, 2> CellCounts(int children, int leadingAxis) const;
    float ExtentOf(int cells, int axis) const;
};

}  // namespace vorn
