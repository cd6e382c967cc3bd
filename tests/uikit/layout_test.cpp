/*
 * Checks how rectangles, layout groups, a grid and fitters place their children, by building a
 * small tree under root and reading the places back. Each test changes sizes or fields and then
 * brings the layout up to date: world.Step() runs a frame, while Layout::RebuildNow lays out one
 * tree at once. PlaceOf and Places turn the result into rectangles measured down from the parent's
 * top left corner. Some expected values rest on root starting 100 by 100 with its pivot in the
 * middle.
 */
#include "scene/cloning.h"
#include "support/test_world.h"
#include "support/widgets.h"
#include "uikit/layout/fitters.h"
#include "uikit/layout/layout_element.h"
#include "uikit/layout/layout_groups.h"
#include "uikit/text/text.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class LayoutTest : public testing::Test {
protected:
    // From the top left corner of its parent, with y going down.
    static Rect PlaceOf(const SceneObject& object) {
        // Each Rect is measured from its own pivot with y going up, and LocalPosition is the
        // child's pivot seen from the parent's. So at.y + own.YMax() is the child's top edge, and
        // taking it from the parent's YMax() gives the distance down.
        const RectTransform& rect = *RectTransform::Of(object);
        const Rect& own = rect.GetRect();
        const Rect& parent = rect.ParentRect()->GetRect();
        const Vector3 at = rect.LocalPosition();
        return {at.x + own.x - parent.x, parent.YMax() - at.y - own.YMax(), own.width, own.height};
    }

    static std::vector<Rect> Places(const Component& group) {
        std::vector<Rect> places;
        for (const Ref<SceneObject>& child : group.GetSceneObject().Children().Items()) {
            if (child->ActiveFlag()) places.push_back(PlaceOf(*child));
        }
        return places;
    }

    static Ref<LayoutElement> AddElement(const Component& group, LayoutSizes width) {
        const auto element = AddWidget<LayoutElement>(group, {0, 0, 1, 1});
        element->minWidth = width.min;
        element->preferredWidth = width.preferred;
        element->flexibleWidth = width.flexible;
        element->preferredHeight = 10;
        return element;
    }

    TestWorld world;
    Ref<RectTransform> root = RectTransform::Create("Root");
};

TEST_F(LayoutTest, ARectangleFollowsItsAnchorsAndAClonesIsTheSame) {
    const Ref<RectTransform> child = RectTransform::Create("Child", root->GetSceneObject());
    child->SetAnchors({0, 0.5f}, {1, 1});
    child->SetPivot({0, 1});
    child->SetOffsets({10, 0}, {-20, -5});
    root->SetSizeDelta({200, 100});
    // In the 200 by 100 parent the anchors span x 0 to 200 and y 50 to 100. The offsets move the
    // edges to 10 and 180, and to 50 and 95, which leaves 170 by 45 with the top 5 below the
    // parent's.
    EXPECT_EQ(PlaceOf(child->GetSceneObject()), (Rect{10, 5, 170, 45}));
    EXPECT_EQ(child->WorldCorners()[0], (Vector3{-90, 0, 0}));

    // The child's pivot is its top left, so its anchored position counts from the top left of its
    // anchors, which is (-100, 50) from the parent's pivot. Being put there leaves 0 in x and y.
    child->SetLocalPosition({-100, 50, 3});
    EXPECT_EQ(child->AnchoredPosition3D(), (Vector3{0, 0, 3}));

    const Ref<RectTransform> clone = Instantiate(*child, root);
    EXPECT_EQ(clone->WorldCorners(), child->WorldCorners());

    // Sizes that are not finite must not get into the geometry, so they read back as zero.
    root->SetSizeDelta({NAN, kInfinity});
    EXPECT_EQ(root->GetRect().Size(), Vector2());
}

TEST_F(LayoutTest, ARowGivesMinimumsThenPreferredSizesThenShares) {
    const auto row = AddWidget<HorizontalLayoutGroup>(*root, {0, 0, 100, 30});
    row->padding = {5, 5, 0, 0};
    row->spacing = 10;
    row->childAlignment = TextAnchor::MiddleLeft;
    AddElement(*row, {10, 30, 1});
    AddElement(*row, {20, 40, 3});

    // Padding and spacing take 20 of each width. At 20 nothing is left, and the minimums stand
    // even past the row's edge. At 70 the 20 above the minimums is half of the 40 missing to the
    // preferred sizes, so each child gets half of its gap. At 130 the 40 above the preferred sizes
    // is split 1 to 3.
    const struct {
        float width, first, second;
    } kCases[] = {{20, 10, 20}, {70, 20, 30}, {90, 30, 40}, {130, 40, 70}};
    for (const auto& [width, first, second] : kCases) {
        row->GetRectTransform().SetSizeAlong(0, width);
        world.Step();
        EXPECT_THAT(Places(*row), ElementsAre(Rect{5, 10, first, 10}, Rect{15 + first, 10, second, 10}))
            << width;
    }
}

TEST_F(LayoutTest, AGroupFollowsItsChildrenEvenThoseWithoutWidgets) {
    const auto column = AddWidget<VerticalLayoutGroup>(*root, {0, 0, 100, 0});
    // With control off the group takes each child's own size, so plain rectangles count too.
    column->childControlWidth = column->childControlHeight = false;
    column->GetSceneObject().AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    std::vector<Ref<RectTransform>> rows;
    for (const float height : {10, 20, 40}) {
        rows.push_back(RectTransform::Create("Row", column->GetSceneObject()));
        rows.back()->SetSizeDelta({50, height});
    }
    const auto heightAfterAFrame = [&] {
        world.Step();
        return column->GetRectTransform().GetRect().height;
    };
    EXPECT_EQ(heightAfterAFrame(), 70);

    rows[1]->GetSceneObject().SetActive(false);
    EXPECT_EQ(heightAfterAFrame(), 50);
    // The group is not told of either change by hand; the new order and size must reach it by the
    // next frame, giving 40 + 15.
    rows[2]->GetSceneObject().SetSiblingIndex(0);
    rows[0]->SetSizeAlong(1, 15);
    EXPECT_EQ(heightAfterAFrame(), 55);
    EXPECT_THAT(Places(*column), ElementsAre(Rect{0, 0, 50, 40}, Rect{0, 40, 50, 15}));

    rows[0]->GetSceneObject().AddComponent<LayoutElement>()->ignoreLayout = true;
    EXPECT_EQ(heightAfterAFrame(), 40);
    rows[2]->GetSceneObject().DestroyNow();
    EXPECT_EQ(heightAfterAFrame(), 0);
}

TEST_F(LayoutTest, AWrappedTextGetsItsHeightFromItsWidthInOneRebuild) {
    const auto column = AddWidget<VerticalLayoutGroup>(*root, {0, 0, 60, 0});
    column->GetSceneObject().AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    const auto text = AddWidget<Text>(*column, {0, 0, 500, 500});
    const float line = text->PreferredHeight();
    text->SetText("wwww wwww wwww");

    // A text's height depends on its width, so the width of 60 must be settled before heights are
    // measured. A single rebuild has to get there, with one line for each word.
    Layout::RebuildNow(column->GetRectTransform());
    EXPECT_EQ(column->GetRectTransform().GetRect().Size(), (Vector2{60, 3 * line}));
}

TEST_F(LayoutTest, AGridFillsFromItsCornerAlongItsAxis) {
    using Grid = GridLayoutGroup;
    const auto grid = AddWidget<Grid>(*root, {0, 0, 50, 50});
    grid->cellSize = {20, 10};
    grid->spacing = {5, 2};
    for (int cell = 0; cell < 3; ++cell) RectTransform::Create("Cell", grid->GetSceneObject());
    const auto corners = [&] {
        Layout::RebuildNow(grid->GetRectTransform());
        std::vector<Vector2> found;
        for (const Rect& place : Places(*grid)) found.push_back(place.Min());
        return found;
    };
    // Two cells and a gap take 45 of the 50, and a third would need 70, so the third cell wraps to
    // y = 10 + 2. Two rows measure 10 + 2 + 10 = 22.
    EXPECT_THAT(corners(), ElementsAre(Vector2{0, 0}, Vector2{25, 0}, Vector2{0, 12}));
    EXPECT_EQ(grid->Measure(1).preferred, 22);

    // The first cell moves to the lower right of the same 45 by 22 block, which itself stays at
    // the top left.
    grid->startCorner = Grid::Corner::LowerRight;
    EXPECT_THAT(corners(), ElementsAre(Vector2{25, 12}, Vector2{0, 12}, Vector2{25, 0}));

    grid->startCorner = Grid::Corner::UpperLeft;
    grid->startAxis = Grid::Axis::Vertical;
    grid->constraint = Grid::Constraint::FixedRowCount;
    EXPECT_THAT(corners(), ElementsAre(Vector2{0, 0}, Vector2{0, 12}, Vector2{25, 0}));

    // With cell and spacing both zero there is no step to divide the room by, yet the places must
    // stay finite.
    grid->constraint = Grid::Constraint::Flexible;
    grid->cellSize = grid->spacing = {};
    EXPECT_THAT(corners(), testing::Each(Vector2()));
}

TEST_F(LayoutTest, AnAspectFitterFollowsItsParent) {
    using Mode = AspectRatioFitter::AspectMode;
    const auto fitter = AddWidget<AspectRatioFitter>(*root, {0, 0, 40, 40});
    fitter->aspectRatio = 2;
    // At a ratio of 2 a width of 40 gives a height of 20. In the 100 by 100 parent the largest fit
    // is 100 by 50, and the smallest cover is 200 by 100.
    const std::pair<Mode, Vector2> kCases[] = {{Mode::WidthControlsHeight, {40, 20}},
                                               {Mode::FitInParent, {100, 50}},
                                               {Mode::EnvelopeParent, {200, 100}}};
    for (const auto& [mode, size] : kCases) {
        fitter->aspectMode = mode;
        // The mode is a plain field, so the fitter has to be marked for a new layout.
        fitter->SetLayoutDirty();
        world.Step();
        EXPECT_EQ(fitter->GetRectTransform().GetRect().Size(), size);
    }
    // The mode is still EnvelopeParent. A height of 100 would give a width of only 200, so now the
    // 300 decides.
    root->SetSizeDelta({300, 100});
    world.Step();
    EXPECT_EQ(fitter->GetRectTransform().GetRect().Size(), (Vector2{300, 150}));
}

}  // namespace
}  // namespace vorn
