/*
 * Works out the sizes that rows, columns and grids ask for, and places their children. Measuring
 * and arranging go one axis at a time and collect the children anew, so a child switched off in
 * between is left out. Linear groups divide the room by each child's minimum, preferred and
 * flexible size, while grids count cells. Both set their rectangles through Place, which counts
 * from the top left. Widths must be settled before heights are measured, because a flexible grid
 * derives its rows from its present width.
 */
#include "uikit/layout/layout_groups.h"

#include "uikit/layout/layout_element.h"

namespace vorn {
namespace {

using Grid = GridLayoutGroup;

// 7 children in lines of 3 make (7 + 2) / 3 = 3 lines. The divisor must be above 0.
int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

}  // namespace

// Refills the group's one list and hands out a view of it, so a second call on the same group
// inside a loop over the first result would pull the list from under that loop.
std::span<RectTransform* const> LayoutGroup::CollectChildren() {
    m_children.clear();
    for (const Ref<SceneObject>& child : GetSceneObject().Children().Items()) {
        RectTransform* rect = RectTransform::Of(*child);
        if (!rect || !child->ActiveInHierarchy()) continue;
        const LayoutElement* element = FindEnabled<LayoutElement>(*child);
        if (!element || !element->ignoreLayout) m_children.push_back(rect);
    }
    return m_children;
}

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::RoomAlong(int axis) const {
    return GetRectTransform().GetRect().Size()[axis] - PaddingAlong(axis);
}

// A size of 200 in a room of 300, with padding 10 and an alignment fraction of 0.5, starts at 10 +
// 100 * 0.5 = 60. A size beyond the room makes the rest negative.
float LayoutGroup::AlignedStart(int axis, float size) const {
    return (axis == 0 ? padding.left : padding.top) +
           (RoomAlong(axis) - size) * AlignmentAlong(axis, childAlignment);
}

void LayoutGroup::Place(RectTransform& child, int axis, float start, float size) {
    // The anchors are joined in one point first, since SetSizeAlong subtracts the span between
    // them, which is then 0.
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeAlong(axis, size);
    Vector2 position = child.AnchoredPosition();
    // Heights grow upwards but `start` counts down from the top: start 10, size 40 and pivot 0.5
    // give -10 - 20 = -30.
    position[axis] = axis == 0 ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

LayoutSizes LinearLayoutGroup::Measure(int axis) {
    const LayoutSizes inner = MeasureChildren(axis);
    return {inner.min + PaddingAlong(axis), inner.preferred + PaddingAlong(axis), inner.flexible};
}

void LinearLayoutGroup::Arrange(int axis) {
    if (axis == m_mainAxis) {
        ArrangeAlong(axis);
    } else {
        ArrangeAcross(axis);
    }
}

LayoutSizes LinearLayoutGroup::SizesOf(const RectTransform& child, int axis) const {
    const float own = child.SizeDelta()[axis];
    LayoutSizes sizes = ControlsSize(axis) ? Layout::Measure(child, axis) : LayoutSizes{own, own, 0};
    if (axis == 0 ? childForceExpandWidth : childForceExpandHeight) {
        // A larger weight is kept. If the child's size is not controlled, its cell grows and the
        // child does not.
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

LayoutSizes LinearLayoutGroup::MeasureChildren(int axis) {
    LayoutSizes total{0, 0, 0};
    // Stays 0 for the first child, so three children of 100 with spacing 10 make 320, with two
    // gaps.
    float gap = 0;
    for (const RectTransform* child : CollectChildren()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        if (axis == m_mainAxis) {
            total = {total.min + gap + sizes.min, total.preferred + gap + sizes.preferred,
                     total.flexible + sizes.flexible};
            gap = spacing;
        } else {
            total = {std::max(total.min, sizes.min), std::max(total.preferred, sizes.preferred),
                     std::max(total.flexible, sizes.flexible)};
        }
    }
    return total;
}

// Cells grow from minimum towards preferred by one common fraction, and what is left beyond that
// is split by weight. Take two children with minimum 50 and preferred 100, and spacing 10. A room
// of 160 gives (160 - 110) / (210 - 110) = 0.5, so each gets 75. A room of 310 leaves a surplus of
// 100, of which weights 1 and 3 take 25 and 75.
void LinearLayoutGroup::ArrangeAlong(int axis) {
    const LayoutSizes total = MeasureChildren(axis);
    const float surplus = std::max(RoomAlong(axis) - total.preferred, 0.0f);
    const float grown = InverseLerp(total.min, total.preferred, RoomAlong(axis));
    const float share = total.flexible > 0 ? surplus / total.flexible : 0;

    // Flexible cells use up the surplus, so the content counts as filling the room. Otherwise the
    // surplus is left for the alignment to divide.
    float start = AlignedStart(axis, total.flexible > 0 ? RoomAlong(axis) : RoomAlong(axis) - surplus);
    for (RectTransform* child : CollectChildren()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        const float size = Lerp(sizes.min, sizes.preferred, grown) + sizes.flexible * share;
        PlaceInCell(*child, axis, start, size);
        start += size + spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(int axis) {
    for (RectTransform* child : CollectChildren()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        // With minimum 50 and preferred 80, a room of 200 gives 80, or 200 if the child is
        // flexible. A room of 30 gives 50, which sticks out.
        const float size =
            Clamp(RoomAlong(axis), sizes.min, sizes.flexible > 0 ? kInfinity : sizes.preferred);
        PlaceInCell(*child, axis, AlignedStart(axis, size), size);
    }
}

// An uncontrolled child of 100 in a cell of 150 is moved by 25 at a fraction of 0.5. A controlled
// one fills its cell.
void LinearLayoutGroup::PlaceInCell(RectTransform& child, int axis, float start, float size) const {
    const float taken = ControlsSize(axis) ? size : child.SizeDelta()[axis];
    Place(child, axis, start + (size - taken) * AlignmentAlong(axis, childAlignment), taken);
}

LayoutSizes GridLayoutGroup::Measure(int axis) {
    const int children = static_cast<int>(CollectChildren().size());
    if (axis == 0 && constraint == Constraint::Flexible) {
        // Prefers about as many columns as rows: 10 children ask for 4 columns. The minimum is one
        // column, or the bare padding without children.
        const int square = ToInt(std::ceil(std::sqrt(children)));
        return {PaddingAlong(0) + ExtentOf(std::min(children, 1), 0), PaddingAlong(0) + ExtentOf(square, 0)};
    }
    // A flexible grid gets its rows from the present width. A fixed count is asked for in full: 1
    // child in 3 columns asks for the width of 3.
    const float size = PaddingAlong(axis) + ExtentOf(children > 0 ? CellCounts(children, 0)[axis] : 0, axis);
    return {size, size};
}

void GridLayoutGroup::Arrange(int axis) {
    const std::span<RectTransform* const> children = CollectChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;

    const int leading = startAxis == Axis::Vertical ? 1 : 0;
    const std::array<int, 2> cells = CellCounts(count, leading);
    const int perLine = std::min(cells[leading], count);
    // Alignment goes by the cells in use: 2 children in a row with space for 5 are aligned as a
    // block of 2.
    const int used[] = {leading == 0 ? perLine : DivideRoundingUp(count, perLine),
                        leading == 1 ? perLine : DivideRoundingUp(count, perLine)};

    // Where a cell stands can depend on the height, so the second pass goes over both axes.
    for (int along = 0; along <= axis; ++along) {
        // The corner's number is read as bits, 1 for right and 2 for lower, so the order of the
        // enumerators matters: LowerRight is 3 and reverses both axes.
        const bool reversed = (static_cast<int>(startCorner) >> along & 1) != 0;
        const float start = AlignedStart(along, ExtentOf(used[along], along));
        for (int index = 0; index < count; ++index) {
            const int place = along == leading ? index % perLine : index / perLine;
            const auto steps = static_cast<float>(reversed ? used[along] - 1 - place : place);
            Place(*children[index], along, start + steps * (cellSize[along] + spacing[along]),
                  cellSize[along]);
        }
    }
}

std::array<int, 2> GridLayoutGroup::CellCounts(int children, int leadingAxis) const {
    constexpr int kMostCells = 1 << 20;
    const bool flexible = constraint == Constraint::Flexible;
    const int axis = flexible ? leadingAxis : constraint == Constraint::FixedRowCount ? 1 : 0;
    // A hair more room, so that a size computed from these very cells holds them all.
    const float fitting = (RoomAlong(axis) + spacing[axis] + 0.001f) / (cellSize[axis] + spacing[axis]);
    std::array<int, 2> cells;
    // A room of 320 with cells of 100 and spacing 10 fits 330 / 110 = 3. The lower limit keeps the
    // next line from dividing by 0.
    cells[axis] = Clamp(flexible ? ToInt(fitting) : constraintCount, 1, kMostCells);
    cells[1 - axis] = DivideRoundingUp(children, cells[axis]);
    return cells;
}

float GridLayoutGroup::ExtentOf(int cells, int axis) const {
    // No gap follows the last cell: 3 * 110 - 10 = 320. Without the test, zero cells would come
    // out as minus one gap.
    return cells > 0 ? static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

void Padding::Describe(Class<Padding>& type) {
    // All four are floats, so a name in the wrong place would still compile and set another edge.
    type.Constructor<float, float, float, float>(Names("left", "right", "top", "bottom"))
        .Field("left", &Padding::left, Stored)
        .Field("right", &Padding::right, Stored)
        .Field("top", &Padding::top, Stored)
        .Field("bottom", &Padding::bottom, Stored);
}

void LayoutGroup::Describe(Class<LayoutGroup, Widget>& type) {
    Setting<&LayoutGroup::padding>(type, "padding");
    Setting<&LayoutGroup::childAlignment>(type, "childAlignment");
    type.Property("preferredWidth", [](LayoutGroup& self) { return self.Measure(0).preferred; })
        .Property("preferredHeight", [](LayoutGroup& self) { return self.Measure(1).preferred; });
}

void LinearLayoutGroup::Describe(Class<LinearLayoutGroup, LayoutGroup>& type) {
    Setting<&LinearLayoutGroup::spacing>(type, "spacing");
    Setting<&LinearLayoutGroup::childControlWidth>(type, "childControlWidth");
    Setting<&LinearLayoutGroup::childControlHeight>(type, "childControlHeight");
    Setting<&LinearLayoutGroup::childForceExpandWidth>(type, "childForceExpandWidth");
    Setting<&LinearLayoutGroup::childForceExpandHeight>(type, "childForceExpandHeight");
}

void GridLayoutGroup::Describe(Class<GridLayoutGroup, LayoutGroup>& type) {
    Setting<&Grid::cellSize>(type, "cellSize");
    Setting<&Grid::spacing>(type, "spacing");
    Setting<&Grid::startCorner>(type, "startCorner");
    Setting<&Grid::startAxis>(type, "startAxis");
    Setting<&Grid::constraint>(type, "constraint");
    Setting<&Grid::constraintCount>(type, "constraintCount");
}

const Described<Padding> kPadding("Engine.UI.Padding");
const Described<LayoutGroup> kLayoutGroup("Engine.UI.LayoutGroup");
const Described<LinearLayoutGroup> kLinearLayoutGroup("Engine.UI.LinearLayoutGroup");
const Described<HorizontalLayoutGroup> kHorizontalLayoutGroup("Engine.UI.HorizontalLayoutGroup");
const Described<VerticalLayoutGroup> kVerticalLayoutGroup("Engine.UI.VerticalLayoutGroup");
const Described<GridLayoutGroup> kGridLayoutGroup("Engine.UI.GridLayoutGroup");
const DescribedEnum<Grid::Corner> kGridCorner("Engine.UI.GridLayoutGroup.Corner",
                                              {{"UpperLeft", Grid::Corner::UpperLeft},
                                               {"UpperRight", Grid::Corner::UpperRight},
                                               {"LowerLeft", Grid::Corner::LowerLeft},
                                               {"LowerRight", Grid::Corner::LowerRight}});
const DescribedEnum<Grid::Axis> kGridAxis("Engine.UI.GridLayoutGroup.Axis",
                                          {{"Horizontal", Grid::Axis::Horizontal},
                                           {"Vertical", Grid::Axis::Vertical}});
const DescribedEnum<Grid::Constraint> kGridConstraint("Engine.UI.GridLayoutGroup.Constraint",
                                                      {{"Flexible", Grid::Constraint::Flexible},
                                                       {"FixedColumnCount",
                                                        Grid::Constraint::FixedColumnCount},
                                                       {"FixedRowCount", Grid::Constraint::FixedRowCount}});

}  // namespace vorn
