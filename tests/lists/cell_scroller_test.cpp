#include <gmock/gmock.h>

#include "support/cell_rows.h"
#include "support/script_world.h"
#include "support/touch_panel.h"

namespace vorn {
namespace {

using lists::CellScroller;
using lists::CellView;

constexpr Rect kView{0, 0, 200, 400};

class CellScrollers : public testing::Test, public ScriptWorld, public TouchPanel {
protected:
    CellScrollers() {
        scroller->GetSceneObject().AddComponent<Image>();
        Step();
    }

    // What is shown, from the top of the view down: the rows whose middle is in it.
    std::vector<int> RowsInView() const {
        std::vector<int> shown;
        const RectTransform& view = scroller->GetRectTransform();
        for (int index = scroller->StartDataIndex(); index >= 0 && index <= scroller->EndDataIndex();
             ++index) {
            const Ref<CellView> cell = scroller->GetCellViewAtDataIndex(index);
            if (!cell || !cell->GetSceneObject().ActiveInHierarchy()) continue;
            const RectTransform& rect = cell->GetRectTransform();
            const Vector3 middle =
                view.InverseTransformPoint(rect.TransformPoint(ToVector3(rect.GetRect().Center())));
            if (view.GetRect().Contains(ToVector2(middle))) shown.push_back(index);
        }
        return shown;
    }

    int ViewsMade() const { return scroller->ActiveCellViewCount() + scroller->RecycledCellViewCount(); }

    CellRows rows;
    const Ref<CellScroller> scroller = rows.AddScroller(canvas, kView);
};

TEST_F(CellScrollers, AHundredThousandRowsKeepOnlyTheVisibleViewsAlive) {
    rows.count = 100'000;
    scroller->ReloadData();
    EXPECT_EQ(RowsInView(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FLOAT_EQ(scroller->ScrollSize(), 100'000 * 50 - 400);

    scroller->JumpToDataIndex(50'000);
    EXPECT_EQ(RowsInView().front(), 50'000);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 50'000 * 50);
    Drag({100, 330}, {100, 100}, 10);
    StepSeconds(2);
    EXPECT_LT(RowsInView().front(), 50'000 - 4);
    EXPECT_LT(ViewsMade(), 20);
    EXPECT_LE(scroller->ActiveCellViewCount(), 9);
}

TEST_F(CellScrollers, ViewsLeavingTheViewAreRecycledForTheirTemplate) {
    std::vector<std::string> notes;
    const auto note = [&](std::string what) {
        return
            [&, what](Ref<CellView> view) { notes.push_back(fmt::format("{} {}", what, view->dataIndex)); };
    };
    scroller->cellViewWillRecycle += note("will recycle");
    scroller->cellViewRecycled += note("recycled");
    scroller->ReloadData();
    scroller->cellViewVisibilityChanged += note("visibility");
    const int made = ViewsMade();

    scroller->SetScrollPosition(50);
    EXPECT_EQ(notes,
              (std::vector<std::string>{"will recycle 0", "visibility 0", "recycled 0", "visibility 8"}));
    EXPECT_EQ(ViewsMade(), made);
    EXPECT_EQ(scroller->GetCellViewAtDataIndex(8)->GetSceneObject().Name(), "row 8");
    EXPECT_FALSE(scroller->GetCellViewAtDataIndex(0));

    // A view of another template is not handed out for this one.
    const Ref<SceneObject> otherTemplate = SceneObject::CreateTemplate("other", TypeOf<RectTransform>());
    const Ref<CellView> other = otherTemplate->AddComponent<CellView>();
    EXPECT_NE(scroller->GetCellView(other), nullptr);
    EXPECT_EQ(ViewsMade(), made);
}

TEST_F(CellScrollers, SizesSpacingAndPaddingPlaceTheRows) {
    rows.size = [](int index) { return index % 2 == 0 ? 100.0f : 20.0f; };
    scroller->spacing = 10;
    scroller->padding.top = 5;
    scroller->padding.bottom = 15;
    scroller->ReloadData(1);
    // 50 rows of 100 and 50 of 20, 99 gaps of 10, the padding, less the view.
    EXPECT_FLOAT_EQ(scroller->ScrollSize(), 50 * 120 + 990 + 20 - 400);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), scroller->ScrollSize());
    EXPECT_EQ(RowsInView().back(), 99);
    EXPECT_FLOAT_EQ(scroller->GetScrollPositionForDataIndex(2), 5 + 100 + 10 + 20 + 10);
    EXPECT_EQ(scroller->GetDataIndexAtPosition(5 + 100 + 5), 0);
    EXPECT_EQ(scroller->GetDataIndexAtPosition(5 + 100 + 11), 1);

    // Half way down the view, the middle of row 10.
    scroller->JumpToDataIndex(10, 0.5f, 0.5f, false);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), scroller->GetScrollPositionForDataIndex(10) + 50 - 200);
}

TEST_F(CellScrollers, AHorizontalScrollerRunsFromTheLeft) {
    scroller->scrollDirection = CellScroller::ScrollDirection::Horizontal;
    scroller->GetScrollView().horizontal = true;
    scroller->GetScrollView().vertical = false;
    scroller->padding.left = 10;
    scroller->ReloadData();
    EXPECT_FLOAT_EQ(scroller->ScrollSize(), 10 + 100 * 50 - 200);
    scroller->SetScrollPosition(100);
    EXPECT_EQ(RowsInView(), (std::vector<int>{2, 3, 4, 5}));
    const auto left = [](const Component& widget) {
        return RectTransform::Of(widget.GetSceneObject())->WorldCorners()[0];
    };
    EXPECT_FLOAT_EQ(left(*scroller->GetCellViewAtDataIndex(2)).x - left(*scroller).x, 10);
    EXPECT_FLOAT_EQ(left(*scroller->GetCellViewAtDataIndex(2)).y, left(*scroller).y);
}

TEST_F(CellScrollers, AWrongDataSourceIsHarmless) {
    rows.count = -5;
    scroller->ReloadData();
    EXPECT_EQ(scroller->NumberOfCells(), 0);
    EXPECT_FLOAT_EQ(scroller->ScrollSize(), 0);
    scroller->JumpToDataIndex(3);

    rows.count = 20;
    rows.size = [](int index) {
        return index == 1 ? std::nanf("") : index == 2 ? -30.0f : index == 3 ? INFINITY : 50.0f;
    };
    rows.missing = 4;
    scroller->ReloadData();
    EXPECT_FLOAT_EQ(scroller->ScrollSize(), 17 * 50 - 400);
    EXPECT_EQ(RowsInView(), (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8, 9, 10}));
    scroller->SetScrollPosition(std::nanf(""));
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 0);

    rows.count = 2'000'000'000;
    EXPECT_THROW(scroller->ReloadData(), Error);
    EXPECT_EQ(scroller->NumberOfCells(), 0);

    scroller->SetDataSource(nullptr);
    scroller->ReloadData();
    EXPECT_EQ(scroller->ActiveCellViewCount(), 0);
}

TEST_F(CellScrollers, ATweenedJumpGetsThereAndSaysSo) {
    std::vector<std::string> notes;
    scroller->scrollerTweeningChanged +=
        [&](Ref<CellScroller>, bool tweening) { notes.push_back(tweening ? "tweening" : "still"); };
    scroller->ReloadData();
    scroller->JumpToDataIndex(40, 0, 0, true, Ease::InOutQuad, 1, [&] { notes.push_back("there"); });
    EXPECT_TRUE(scroller->IsTweening());
    StepSeconds(0.5f);
    EXPECT_NEAR(scroller->ScrollPosition(), 1000, 60);
    StepSeconds(0.6f);
    EXPECT_EQ(notes, (std::vector<std::string>{"tweening", "still", "there"}));
    EXPECT_EQ(RowsInView().front(), 40);
}

// Far down a long list a float's steps are a unit wide, and from + (to - from) can miss by one; curves that
// overshoot used to push the view past its ends, where it sprang back and drifted on after the jump.
TEST_F(CellScrollers, ATweenedJumpAmongAHundredThousandRowsLandsExactly) {
    rows.count = 100'000;
    rows.size = [](int) { return 100.0f; };
    scroller->padding.top = 1;
    scroller->ReloadData();
    scroller->SetScrollPosition(0.5f);
    scroller->JumpToDataIndex(90'000, 0, 0, true, Ease::Linear, 1);
    StepSeconds(1.2f);
    EXPECT_EQ(scroller->ScrollPosition(), 9'000'001);

    for (const Ease ease : {Ease::InBack, Ease::OutBack, Ease::InElastic, Ease::OutElastic}) {
        for (const int row : {12'345, 99'999}) {
            scroller->SetScrollPosition(0);
            scroller->JumpToDataIndex(row, 0, 0, true, ease, 1);
            StepSeconds(1.2f);
            const float target = std::min(1.0f + row * 100, scroller->ScrollSize());
            EXPECT_EQ(scroller->ScrollPosition(), target) << static_cast<int>(ease) << " to " << row;
            StepSeconds(1);
            EXPECT_EQ(scroller->ScrollPosition(), target);
        }
    }
}

TEST_F(CellScrollers, ADragEndsSnappedToARow) {
    std::vector<std::string> notes;
    scroller->snapping = true;
    scroller->snapWatchOffset = 0.5f;
    scroller->snapJumpToOffset = 0.5f;
    scroller->snapCellCenterOffset = 0.5f;
    scroller->snapTweenTime = 0.2f;
    scroller->scrollerSnapped += [&](Ref<CellScroller>, int cell, int data) {
        notes.push_back(fmt::format("snapped {} {}", cell, data));
    };
    scroller->scrollerScrollingChanged +=
        [&](Ref<CellScroller>, bool scrolling) { notes.push_back(scrolling ? "scrolling" : "stopped"); };
    scroller->ReloadData();
    Drag({100, 100}, {100, 420}, 8);
    StepSeconds(3);
    ASSERT_THAT(notes, testing::Contains(testing::StartsWith("snapped")));
    const int snapped = std::stoi(notes.back().substr(notes.back().rfind(' ')));
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), snapped * 50 + 25 - 200);
    EXPECT_EQ(notes.front(), "scrolling");
}

// What a handler asks of the scroller while it shows or puts back its cells waits until they are all placed.
TEST_F(CellScrollers, HandlersThatReloadOrJumpWaitForThePassToEnd) {
    scroller->ReloadData();
    SetGlobal("scroller", scroller);
    Eval(R"lua(
        once = true
        scroller.cellViewVisibilityChanged = scroller.cellViewVisibilityChanged + function(cell)
            if once and cell.active then
                once = false
                scroller:ReloadData()
                scroller:ClearAll()
                scroller:JumpToDataIndex(60)
            end
        end
        scroller:JumpToDataIndex(30)
    )lua");
    ASSERT_THAT(RowsInView(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(RowsInView().front(), 60);
    EXPECT_LE(scroller->ActiveCellViewCount(), 9);
    EXPECT_LT(ViewsMade(), 20);

    Eval(R"lua(
        scroller.cellViewVisibilityChanged = scroller.cellViewVisibilityChanged + function()
            scroller:RefreshActiveCellViews()
        end
        scroller:JumpToDataIndex(10)
    )lua");
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("reload while reloading")));
    ASSERT_THAT(RowsInView(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(RowsInView().front(), 10);
}

// A position factor is a fraction of the scroll size: beyond the end it is the end, at once, not a blank
// view that springs back.
TEST_F(CellScrollers, AReloadFactorOutsideZeroToOneIsClamped) {
    for (const auto& [factor, position] : {std::pair{2.0f, 100 * 50 - 400.0f}, {-1.0f, 0.0f}}) {
        scroller->ReloadData(factor);
        EXPECT_FLOAT_EQ(scroller->ScrollPosition(), position) << factor;
        ASSERT_THAT(RowsInView(), testing::Not(testing::IsEmpty())) << factor;
        EXPECT_EQ(factor > 1 ? RowsInView().back() : RowsInView().front(), factor > 1 ? 99 : 0);
        StepSeconds(1);
        EXPECT_FLOAT_EQ(scroller->ScrollPosition(), position) << factor;
    }
}

// A script gives the scroller functions of its own for the three questions; those that fail are logged and
// leave their answer out.
TEST_F(CellScrollers, AScriptsOwnDataSourceFillsIt) {
    SetGlobal("scroller", scroller);
    SetGlobal("row", rows.cellTemplate);
    Eval(R"lua(
        count = 30
        scroller:SetDataSource(
            function(s) return count end,
            function(s, index) return index == 2 and 100 or 40 end,
            function(s, index, cell)
                if index == 5 then error("no row five") end
                local view = s:GetCellView(row)
                view.gameObject.name = "script row " .. index
                return view
            end)
        scroller:ReloadData()
    )lua");
    EXPECT_EQ(scroller->NumberOfCells(), 30);
    EXPECT_FLOAT_EQ(scroller->ScrollSize(), 29 * 40 + 100 - 400);
    EXPECT_EQ(RowsInView(), (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8}));
    EXPECT_EQ(scroller->GetCellViewAtDataIndex(7)->GetSceneObject().Name(), "script row 7");
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::AllOf(
                                  testing::HasSubstr("getCellView of the cell scroller on \"list\""),
                                  testing::HasSubstr("no row five"))));

    Eval(R"lua(
        count = 3
        scroller:ReloadData()
    )lua");
    EXPECT_EQ(RowsInView(), (std::vector<int>{0, 1, 2}));
    // An answer of the wrong kind names the function that gave it.
    Eval(R"lua(
        scroller:SetDataSource(function(s) return "many" end, nil, nil)
        scroller:ReloadData()
    )lua");
    EXPECT_EQ(scroller->NumberOfCells(), 0);
    EXPECT_THAT(log.Errors().back(), testing::HasSubstr("getNumberOfCells of the cell scroller on \"list\""));
    Eval("scroller:SetDataSource(nil, nil, nil) scroller:ReloadData()");
    EXPECT_EQ(scroller->NumberOfCells(), 0);
    EXPECT_EQ(scroller->ActiveCellViewCount(), 0);
}

TEST_F(CellScrollers, ScriptsHearTheScrollerAndJump) {
    scroller->ReloadData();
    SetGlobal("scroller", scroller);
    Eval(R"lua(
        scrolled = {}
        scroller.scrollerScrolled = scroller.scrollerScrolled + function(s, normalized, position)
            scrolled[#scrolled + 1] = string.format("%g %g", normalized.y, position)
        end
        scroller:JumpToDataIndex(92)
        scroller:ReloadData(0.5)
    )lua");
    EXPECT_EQ(Eval("return table.concat(scrolled, ', ')").As<std::string>(), "0 4600, 0.5 2300");
    EXPECT_EQ(Eval("return scroller.NumberOfCells").As<int>(), 100);
}

}  // namespace
}  // namespace vorn
