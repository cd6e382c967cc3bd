// A scroll view that keeps alive only the cells in view. It asks its data source for the number of cells,
// the size of each along the scroll axis and a view for each cell that comes into view, and puts back the
// views that leave it, to hand out again for the same template. Cell and data index are one: the cells do
// not wrap around.
//
// It lays out the scroll view's content itself: the content runs from the top (or the left) of the view, and
// each view is stretched across it.
#pragma once

#include <functional>

#include "base/delegate.h"
#include "lists/cell_view.h"
#include "tween/ease.h"
#include "uikit/controls/scroll_view.h"
#include "uikit/layout/layout_groups.h"

namespace vorn::lists {

// What a scroller asks. A count below 0 counts as none, a size that is not a finite number above 0 as 0, and
// a cell without a view stays empty.
class CellDataSource {
public:
    virtual int GetNumberOfCells(CellScroller& scroller) = 0;
    virtual float GetCellViewSize(CellScroller& scroller, int dataIndex) = 0;
    virtual Ref<CellView> GetCellView(CellScroller& scroller, int dataIndex, int cellIndex) = 0;

protected:
    ~CellDataSource() = default;
};

using CellCountFunction = Func<int(Ref<CellScroller>)>;
using CellSizeFunction = Func<float(Ref<CellScroller>, int)>;
using CellViewFunction = Func<Ref<CellView>(Ref<CellScroller>, int, int)>;

// A data source of three functions, as a script gives one. Without a function it has no cells, a size of 0
// or no view; a function that fails is logged and counts as missing for that question.
class CellFunctions final : public CellDataSource {
public:
    int GetNumberOfCells(CellScroller& scroller) override;
    float GetCellViewSize(CellScroller& scroller, int dataIndex) override;
    Ref<CellView> GetCellView(CellScroller& scroller, int dataIndex, int cellIndex) override;

    CellCountFunction getNumberOfCells;
    CellSizeFunction getCellViewSize;
    CellViewFunction getCellView;
};

using CellViewVisibilityChangedDelegate =
    Delegate<void(Ref<CellView>), "Engine.CellViews.CellViewVisibilityChangedDelegate">;
using CellViewWillRecycleDelegate =
    Delegate<void(Ref<CellView>), "Engine.CellViews.CellViewWillRecycleDelegate">;
using CellViewRecycledDelegate = Delegate<void(Ref<CellView>), "Engine.CellViews.CellViewRecycledDelegate">;
using ScrolledDelegate =
    Delegate<void(Ref<CellScroller>, Vector2, float), "Engine.CellViews.ScrolledDelegate">;
using SnappedDelegate = Delegate<void(Ref<CellScroller>, int, int), "Engine.CellViews.SnappedDelegate">;
using ScrollingChangedDelegate =
    Delegate<void(Ref<CellScroller>, bool), "Engine.CellViews.ScrollingChangedDelegate">;
using TweeningChangedDelegate =
    Delegate<void(Ref<CellScroller>, bool), "Engine.CellViews.TweeningChangedDelegate">;

class CellScroller final : public Widget, public BeginDragHandler, public EndDragHandler {
public:
    enum class ScrollDirection { Vertical, Horizontal };

    // It keeps the size of every cell. A source that counts more is an error.
    static constexpr int kMostCells = 10'000'000;
    // Reloads that the handlers of one reload may ask for, one after the other.
    static constexpr int kMostDeferred = 100;
    static void CheckCount(int count);

    // The source must stay alive while it is set, or be an Object, whose destruction unsets it.
    void SetDataSource(CellDataSource* source);
    // Makes the scroller its own source of these functions; the scripts' way to give it one.
    void SetDataSource(CellCountFunction getNumberOfCells, CellSizeFunction getCellViewSize,
                       CellViewFunction getCellView);
    CellDataSource* DataSource() const;

    // Asks the data source anew for everything, and scrolls to that fraction of the scroll size, from 0 at
    // the start to 1 at the end.
    void ReloadData(float scrollPositionFactor = 0);
    // The same, but staying where it is scrolled to, as far as the new content allows.
    void ReloadDataKeepingPosition();
    // Puts back the views in view, and asks the data source for them again, where it is scrolled to.
    void RefreshActiveCellViews();
    // The cell has been found to be of another size than its source said. The cells after it move, and so
    // does the content when the cell is above the view, so that what is in view stays where it is. The data
    // source may call this while it makes a view.
    void SetCellSize(int dataIndex, float size);
    // A recycled view of the template, or else a new copy of it in the content.
    Ref<CellView> GetCellView(const Ref<CellView>& cellTemplate);
    // The view shown for that cell, or none.
    Ref<CellView> GetCellViewAtDataIndex(int dataIndex) const;
    // Puts back every view in view, and destroys them and the recycled ones.
    void ClearAll();

    // Scrolls so that the point `cellOffset` of the way down the cell (its spacing counted in, if asked) is
    // `scrollerOffset` of the way down the view. With a tween time above 0 it goes there with that easing.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0,
                         bool useSpacing = true, Ease tweenType = Ease::Linear, float tweenTime = 0,
                         const Action<>& jumpComplete = {});
    // Brings the cell at the watch point of the view to the snap point, and raises `scrollerSnapped`.
    void Snap();

    // How far the content has moved from its start, in canvas units; set, it stays within the scroll size.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    float NormalizedScrollPosition() const;
    // How far the content can move: its length less the view's.
    float ScrollSize() const;
    float ViewSize() const;
    int NumberOfCells() const { return static_cast<int>(m_sizes.size()); }
    // The first and last cell in view, or -1 with none.
    int StartDataIndex() const { return m_first; }
    int EndDataIndex() const { return m_last; }
    int ActiveCellViewCount() const { return static_cast<int>(m_active.size()); }
    int RecycledCellViewCount() const { return static_cast<int>(m_recycled.size()); }
    // Of the start of the cell, or of its spacing before it.
    float GetScrollPositionForDataIndex(int dataIndex, bool beforeSpacing = false) const;
    // The cell at that distance from the content's start; the nearest one outside the cells.
    int GetDataIndexAtPosition(float position) const;
    bool IsScrolling() const { return m_scrolling; }
    bool IsTweening() const { return m_tween.has_value(); }
    ScrollView& GetScrollView() const;

    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void LateUpdate() override;

    static void Describe(Class<CellScroller, Widget>& type);

    ScrollDirection scrollDirection = ScrollDirection::Vertical;
    float spacing = 0;
    // Before the first cell and after the last: top and bottom, or left and right.
    Padding padding;
    // Cells this far outside the view are kept alive too.
    float lookAheadBefore = 0, lookAheadAfter = 0;

    bool snapping = false;
    float snapVelocityThreshold = 100;  // canvas units a second
    float snapWatchOffset = 0;          // of the view, where the cell to snap is looked for
    float snapJumpToOffset = 0;
    float snapCellCenterOffset = 0;
    bool snapUseCellSpacing = true;
    Ease snapTweenType = Ease::Linear;
    float snapTweenTime = 0;

    CellViewVisibilityChangedDelegate cellViewVisibilityChanged;
    CellViewWillRecycleDelegate cellViewWillRecycle;
    CellViewRecycledDelegate cellViewRecycled;
    ScrolledDelegate scrollerScrolled;
    SnappedDelegate scrollerSnapped;
    ScrollingChangedDelegate scrollerScrollingChanged;
    TweeningChangedDelegate scrollerTweeningChanged;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Tween {
        float from, to, elapsed, duration;
        Ease ease;
        Action<> done;
    };

    int Axis() const { return scrollDirection == ScrollDirection::Vertical ? 1 : 0; }
    float PaddingBefore() const;
    float PaddingAfter() const;
    float CellStart(int dataIndex) const;
    float ContentSize() const;

    void Reload(float position);
    // Puts back every active view.
    void RecycleActive();
    // While the cells are shown or put back, the handlers of their events may ask for a reload, a jump or a
    // clearing; each waits until the pass is over. True when the request waits.
    bool Defer(std::function<void()> request);
    void RunDeferred();
    void MeasureCells();
    void ShapeContent() const;
    // Shows the cells in view, and puts back those that left it.
    void ShowCellsInView();
    void ShowOnce();
    void Recycle(const Ref<CellView>& view);
    void Place(CellView& view) const;
    void ApplyPosition(float position);
    void AdvanceTween(float seconds);
    void WatchScrolling();
    void RaiseScrolled();

    CellDataSource* m_source = nullptr;
    Ref<Object> m_sourceObject;
    CellFunctions m_functions;
    std::vector<float> m_sizes;
    std::vector<double> m_starts;  // after the padding, so that long lists keep their places exact
    std::vector<Ref<CellView>> m_active, m_kept, m_recycled;  // the active ones by data index
    int m_first = -1, m_last = -1;
    bool m_showing = false, m_resized = false, m_draining = false;
    std::vector<std::function<void()>> m_deferred;
    bool m_dragging = false, m_scrolling = false, m_snapDue = false;
    std::optional<Tween> m_tween;
    std::optional<float> m_lastPosition;
};

}  // namespace vorn::lists
