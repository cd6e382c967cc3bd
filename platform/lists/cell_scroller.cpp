/*
 * Shows a long list through a few cell views. A reload asks the data source for the cell sizes and
 * sums them into starts; from these ShowOnce finds the cells in view, fetches their views and
 * returns the others to a pool. Jumps, tweens and reloads go through ApplyPosition, which moves
 * the content, updates the views and reports the new position. The source and the event handlers
 * may call back in meanwhile: m_showing makes such requests wait in m_deferred until the views are
 * in order. LateUpdate advances tweens, notices moves made by the scroll view and starts snapping.
 */
#include "lists/cell_scroller.h"

#include "base/game_time.h"
#include "base/scope_exit.h"
#include "base/types/class.h"
#include "scene/cloning.h"

namespace vorn::lists {
namespace {

// One NaN or infinite size would spoil the start of every cell after it, so such sizes count as 0,
// as negative ones do.
float SafeSize(float size) {
    return std::isfinite(size) && size > 0 ? size : 0;
}

// A failing function is logged, naming it and the scroller, and counts as none.
template <class Result, class Function, class... Arguments>
Result AskGuarded(std::string_view name, const Function& function, CellScroller& scroller,
                  Arguments... arguments) {
    Result result{};
    if (!function) return result;
    try {
        result = function(Ref<CellScroller>(&scroller), arguments...);
    } catch (const std::exception& error) {
        Log::Write(LogType::Exception,
                   fmt::format("{} of the cell scroller on \"{}\": {}", name,
                               scroller.GetSceneObject().Name(), error.what()),
                   StackTraceOf(error));
        return Result{};
    }
    return result;
}

}  // namespace

int CellFunctions::GetNumberOfCells(CellScroller& scroller) {
    return AskGuarded<int>("getNumberOfCells", getNumberOfCells, scroller);
}

float CellFunctions::GetCellViewSize(CellScroller& scroller, int dataIndex) {
    return AskGuarded<float>("getCellViewSize", getCellViewSize, scroller, dataIndex);
}

Ref<CellView> CellFunctions::GetCellView(CellScroller& scroller, int dataIndex, int cellIndex) {
    return AskGuarded<Ref<CellView>>("getCellView", getCellView, scroller, dataIndex, cellIndex);
}

void CellScroller::CheckCount(int count) {
    if (count > kMostCells)
        throw Error("a list of {} cells is more than the {} that it can hold", count, kMostCells);
}

void CellScroller::SetDataSource(CellDataSource* source) {
    m_source = source;
    // A source that is also an Object is tracked, so that DataSource can give null once it is
    // gone. For one that is not, the cast gives null, and it must stay alive while it is set.
    m_sourceObject = dynamic_cast<Object*>(source);
}

void CellScroller::SetDataSource(CellCountFunction getNumberOfCells, CellSizeFunction getCellViewSize,
                                 CellViewFunction getCellView) {
    m_functions.getNumberOfCells = std::move(getNumberOfCells);
    m_functions.getCellViewSize = std::move(getCellViewSize);
    m_functions.getCellView = std::move(getCellView);
    SetDataSource(&m_functions);
}

CellDataSource* CellScroller::DataSource() const {
    return m_sourceObject.GetLife() && !m_sourceObject ? nullptr : m_source;
}

ScrollView& CellScroller::GetScrollView() const {
    return *GetSceneObject().GetComponent<ScrollView>();
}

void CellScroller::ReloadData(float scrollPositionFactor) {
    // Asked for while views are being changed, the reload is queued with its argument and runs
    // once they are in order. The other methods that begin with Defer work the same way.
    if (Defer([this, scrollPositionFactor] { ReloadData(scrollPositionFactor); })) return;
    MeasureCells();
    // Taken after measuring, so the factor applies to the new length: with 1000 of content in a
    // view of 400, 0.5 gives position 300.
    Reload(std::isfinite(scrollPositionFactor) ? std::clamp(scrollPositionFactor, 0.0f, 1.0f) * ScrollSize()
                                               : 0);
}

void CellScroller::ReloadDataKeepingPosition() {
    if (Defer([this] { ReloadDataKeepingPosition(); })) return;
    const float position = ScrollPosition();
    MeasureCells();
    Reload(std::clamp(position, 0.0f, ScrollSize()));
}

void CellScroller::Reload(float position) {
    if (m_tween) {
        m_tween.reset();
        scrollerTweeningChanged.InvokeGuarded(this, false);
    }
    // This also sets the shown range to -1, so that ShowOnce fetches the views anew even if the
    // same indices are in view.
    RecycleActive();
    ShapeContent();
    GetScrollView().StopMovement();
    ApplyPosition(position);
}

void CellScroller::SetCellSize(int dataIndex, float size) {
    if (dataIndex < 0 || dataIndex >= NumberOfCells()) return;
    const float change = SafeSize(size) - m_sizes[dataIndex];
    if (change == 0) return;
    // A cell that ends at or before the scroll position is out of view, but its change would shift
    // all that is visible. Moving the content by the same amount keeps the visible cells still: at
    // position 500, a cell from 100 to 150 that grows by 20 makes the position 520.
    const bool above = CellStart(dataIndex) + m_sizes[dataIndex] <= ScrollPosition();
    m_sizes[dataIndex] += change;
    for (std::size_t index = dataIndex + 1; index < m_starts.size(); ++index) m_starts[index] += change;
    ShapeContent();
    if (const Ref<RectTransform>& content = GetScrollView().content; content && above) {
        Vector2 anchored = content->AnchoredPosition();
        anchored[Axis()] += Axis() == 1 ? change : -change;
        content->SetAnchoredPosition(anchored);
        // Recorded as already seen, so that this correction is not reported as scrolling.
        m_lastPosition = ScrollPosition();
    }
    for (const Ref<CellView>& view : m_active) {
        if (view) Place(*view);
    }
    // In a call that comes while views are being shown, the flag alone makes ShowCellsInView go
    // round again; otherwise the cells in view are worked out here.
    m_resized = true;
    if (!m_showing) ShowCellsInView();
}

void CellScroller::RefreshActiveCellViews() {
    if (Defer([this] { RefreshActiveCellViews(); })) return;
    const float position = ScrollPosition();
    RecycleActive();
    ApplyPosition(position);
}

// Takes a view from the pool or clones the template. A pooled view comes as Recycle left it, with
// the content of its last cell, which the caller has to fill in anew.
Ref<CellView> CellScroller::GetCellView(const Ref<CellView>& cellTemplate) {
    if (!cellTemplate) throw Error("a cell view needs a template");
    const auto fits = [&](const Ref<CellView>& view) {
        if (!view) return false;
        // A view cloned here is matched by its template. One without a recorded template is
        // matched by identifier, and an empty identifier matches nothing, so unnamed views of
        // different kinds are not mixed up.
        return view->m_template
                   ? view->m_template == cellTemplate
                   : !view->cellIdentifier.empty() && view->cellIdentifier == cellTemplate->cellIdentifier;
    };
    std::erase_if(m_recycled, [](const Ref<CellView>& view) { return !view; });
    if (const auto found = std::ranges::find_if(m_recycled, fits); found != m_recycled.end()) {
        Ref<CellView> view = std::move(*found);
        *found = std::move(m_recycled.back());
        m_recycled.pop_back();
        return view;
    }
    const Ref<ScrollView> scrollView = GetSceneObject().GetComponent<ScrollView>();
    const Ref<Transform> parent =
        scrollView->content ? scrollView->content : Ref<Transform>(&GetRectTransform());
    Ref<CellView> view = Instantiate(*cellTemplate, parent);
    if (view) view->m_template = cellTemplate;
    return view;
}

Ref<CellView> CellScroller::GetCellViewAtDataIndex(int dataIndex) const {
    const auto found = std::ranges::find_if(
        m_active, [&](const Ref<CellView>& view) { return view && view->dataIndex == dataIndex; });
    return found == m_active.end() ? nullptr : *found;
}

void CellScroller::ClearAll() {
    if (Defer([this] { ClearAll(); })) return;
    m_tween.reset();
    RecycleActive();
    for (const Ref<CellView>& view : std::exchange(m_recycled, {})) {
        if (view) view->GetSceneObject().Destroy();
    }
    // Handlers called by RecycleActive may have queued requests. Its other callers go on to
    // ShowCellsInView, which runs them; here this call has to.
    RunDeferred();
}

void CellScroller::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                   Ease tweenType, float tweenTime, const Action<>& jumpComplete) {
    if (Defer([=, this] {
            JumpToDataIndex(dataIndex, scrollerOffset, cellOffset, useSpacing, tweenType, tweenTime,
                            jumpComplete);
        }))
        return;
    if (m_sizes.empty()) {
        jumpComplete.InvokeGuarded();
        return;
    }
    dataIndex = std::clamp(dataIndex, 0, NumberOfCells() - 1);
    const float extra = useSpacing ? spacing : 0;
    // With useSpacing, half the spacing on each side counts to the cell. One at 300, 80 long, with
    // spacing 20 reaches from 290 to 390; with both offsets 0.5 its middle, 340, goes to the
    // middle of a view of 200, so the wanted position is 240.
    const float cellStart = CellStart(dataIndex) - extra / 2;
    const float cellSize = m_sizes[dataIndex] + extra;
    const float wanted = cellStart + cellOffset * cellSize - scrollerOffset * ViewSize();
    const float target = std::clamp(std::isfinite(wanted) ? wanted : 0, 0.0f, ScrollSize());

    GetScrollView().StopMovement();
    // Read before the reset, so that the event tells real changes only: a tween that replaces
    // another raises none.
    const bool wasTweening = IsTweening();
    m_tween.reset();
    // Zero, negative and NaN times jump at once; AdvanceTween divides by the duration and needs a
    // positive one.
    if (!(tweenTime > 0)) {
        ApplyPosition(target);
        if (wasTweening) scrollerTweeningChanged.InvokeGuarded(this, false);
        jumpComplete.InvokeGuarded();
        return;
    }
    m_tween = Tween{ScrollPosition(), target, 0, tweenTime, tweenType, jumpComplete};
    if (!wasTweening) scrollerTweeningChanged.InvokeGuarded(this, true);
}

void CellScroller::Snap() {
    if (m_sizes.empty()) return;
    // One drag leads to one snap at most; OnBeginDrag arms it again.
    m_snapDue = false;
    // The watch offset is a fraction of the view: at position 240 in a view of 200, 0.5 picks the
    // cell at 340. Where that cell then comes to rest is up to snapJumpToOffset and
    // snapCellCenterOffset.
    const int dataIndex = GetDataIndexAtPosition(ScrollPosition() + ViewSize() * snapWatchOffset);
    const Ref<CellScroller> self = this;
    JumpToDataIndex(dataIndex, snapJumpToOffset, snapCellCenterOffset, snapUseCellSpacing, snapTweenType,
                    snapTweenTime, {this, [self, dataIndex] {
                                        if (self)
                                            self->scrollerSnapped.InvokeGuarded(self, dataIndex, dataIndex);
                                    }});
}

float CellScroller::ScrollPosition() const {
    const Ref<RectTransform>& content = GetScrollView().content;
    if (!content) return 0;
    // Vertical content moves up as the list scrolls on, so its y grows with the position;
    // horizontal content moves left, so its x is the negative.
    const float position = content->AnchoredPosition()[Axis()];
    return Axis() == 1 ? position : -position;
}

void CellScroller::SetScrollPosition(float position) {
    if (Defer([this, position] { SetScrollPosition(position); })) return;
    m_tween.reset();
    GetScrollView().StopMovement();
    ApplyPosition(std::isfinite(position) ? std::clamp(position, 0.0f, ScrollSize()) : 0);
}

float CellScroller::NormalizedScrollPosition() const {
    const float size = ScrollSize();
    return size > 0 ? ScrollPosition() / size : 0;
}

float CellScroller::ScrollSize() const {
    return std::max(ContentSize() - ViewSize(), 0.0f);
}

float CellScroller::ViewSize() const {
    return GetScrollView().ViewRect().GetRect().Size()[Axis()];
}

float CellScroller::GetScrollPositionForDataIndex(int dataIndex, bool beforeSpacing) const {
    if (m_sizes.empty()) return 0;
    dataIndex = std::clamp(dataIndex, 0, NumberOfCells() - 1);
    return CellStart(dataIndex) - (beforeSpacing && dataIndex > 0 ? spacing : 0);
}

int CellScroller::GetDataIndexAtPosition(float position) const {
    if (m_sizes.empty()) return -1;
    // The first cell that ends beyond the position; the spacing after a cell counts to it.
    const double relative = static_cast<double>(position) - PaddingBefore();
    // The entry after a cell's start is where its share ends, hence the search from the second
    // one. Three cells of 50 with spacing 10 have the starts 0, 60, 120 and 180: 55 lies in the
    // first spacing and gives cell 0, 60 gives cell 1, and 500 is held at the last cell, 2.
    const auto after = std::upper_bound(m_starts.begin() + 1, m_starts.end(), relative);
    return static_cast<int>(std::min<std::ptrdiff_t>(after - m_starts.begin() - 1, NumberOfCells() - 1));
}

void CellScroller::OnBeginDrag(PointerEvent& event) {
    if (!event.IsPrimary()) return;
    m_dragging = true;
    // Only arms the snap; WatchScrolling starts it once the drag has ended and the speed has
    // dropped.
    m_snapDue = snapping;
    if (IsTweening()) {
        m_tween.reset();
        scrollerTweeningChanged.InvokeGuarded(this, false);
    }
}

void CellScroller::OnEndDrag(PointerEvent& /*event*/) {
    m_dragging = false;
}

void CellScroller::LateUpdate() {
    AdvanceTween(Time::UnscaledDeltaTime());
    // The scroll view moves the content without telling this class. The comparison notices it, and
    // ApplyPosition writes the same position back, updates the views and raises the event. During
    // a pass over the views this waits for a later frame.
    if (!m_showing && m_lastPosition != ScrollPosition()) ApplyPosition(ScrollPosition());
    WatchScrolling();
}

// The functions may hold the scroller, from Lua.
void CellScroller::OnDestroy() {
    m_functions = {};
}

void CellScroller::OnDisable() {
    m_dragging = false;
    if (m_tween) {
        m_tween.reset();
        scrollerTweeningChanged.InvokeGuarded(this, false);
    }
}

float CellScroller::PaddingBefore() const {
    return Axis() == 1 ? padding.top : padding.left;
}

float CellScroller::PaddingAfter() const {
    return Axis() == 1 ? padding.bottom : padding.right;
}

float CellScroller::CellStart(int dataIndex) const {
    return static_cast<float>(PaddingBefore() + m_starts[dataIndex]);
}

float CellScroller::ContentSize() const {
    // The spacing after the last cell is not content: three cells of 50 with spacing 10 put the
    // last entry at 180, and the cells end at 170.
    const double cells = m_starts.empty() ? 0 : m_starts.back() - spacing;
    return static_cast<float>(PaddingBefore() + std::max(cells, 0.0) + PaddingAfter());
}

// m_starts holds each cell's start and, last, where a cell after the last would start.
void CellScroller::MeasureCells() {
    m_sizes.clear();
    m_starts.clear();
    CellDataSource* source = DataSource();
    const int count = source ? std::max(source->GetNumberOfCells(*this), 0) : 0;
    // Checked before memory is reserved; a count that is refused leaves both arrays empty.
    CheckCount(count);
    m_sizes.reserve(count);
    m_starts.reserve(count + 1);
    double start = 0;
    for (int index = 0; index < count; ++index) {
        m_starts.push_back(start);
        m_sizes.push_back(SafeSize(source->GetCellViewSize(*this, index)));
        start += m_sizes.back() + spacing;
    }
    if (count > 0) m_starts.push_back(start);
}

void CellScroller::ShapeContent() const {
    const Ref<RectTransform>& content = GetScrollView().content;
    if (!content) return;
    if (Axis() == 1) {
        // Stretched across the view and pinned with its pivot at the starting edge, so that the
        // anchored position along the axis is the scroll distance itself, which ScrollPosition
        // relies on.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, ContentSize()});
    } else {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({ContentSize(), 0});
    }
}

void CellScroller::ApplyPosition(float position) {
    const Ref<RectTransform>& content = GetScrollView().content;
    if (content) {
        Vector2 anchored = content->AnchoredPosition();
        anchored[Axis()] = Axis() == 1 ? position : -position;
        content->SetAnchoredPosition(anchored);
    }
    ShowCellsInView();
    // Raised after the views are in place, so a handler finds them ready. A request that
    // ShowCellsInView ran may have reported a newer position already, and then this raises
    // nothing.
    if (m_lastPosition != ScrollPosition()) RaiseScrolled();
}

void CellScroller::ShowCellsInView() {
    if (m_showing) return;
    {
        m_showing = true;
        const ScopeExit done([&] { m_showing = false; });
        // Sizes that the views correct change what is in view; a few rounds settle it.
        for (int round = 0; round < 4; ++round) {
            ShowOnce();
            if (!m_resized) break;
        }
        m_resized = false;
    }
    // Runs after the scope above has lowered m_showing; otherwise each request would call Defer
    // again and only queue itself once more.
    RunDeferred();
}

// Must not run while m_showing is already set, since leaving it lowers the flag; the public
// methods that lead here call Defer first. The list is emptied before the first handler runs, so
// none sees it half recycled.
void CellScroller::RecycleActive() {
    m_showing = true;
    const ScopeExit done([&] { m_showing = false; });
    for (const Ref<CellView>& view : std::exchange(m_active, {})) Recycle(view);
    m_first = m_last = -1;
}

// True means that the request is queued and the caller must return at once. The request calls the
// same method again later, so it has to hold copies of its arguments.
bool CellScroller::Defer(std::function<void()> request) {
    if (!m_showing) return false;
    m_deferred.push_back(std::move(request));
    return true;
}

// What runs here may ask for more, which this loop then runs too; a handler that asks in every pass is cut
// off.
void CellScroller::RunDeferred() {
    // A request may reach this method again through ShowCellsInView. It returns here, and the
    // outer loop runs what was queued, so requests keep their order and the stack does not grow.
    if (m_draining || m_deferred.empty()) return;
    m_draining = true;
    const ScopeExit done([&] {
        m_draining = false;
        m_deferred.clear();
    });
    for (int run = 0; !m_deferred.empty(); ++run) {
        if (run == kMostDeferred) {
            Log::Error(
                "the cell scroller on \"{}\" was asked to reload while reloading {} times; it stops there",
                GetSceneObject().Name(), run);
            return;
        }
        const std::function<void()> request = std::move(m_deferred.front());
        m_deferred.erase(m_deferred.begin());
        request();
    }
}

void CellScroller::ShowOnce() {
    CellDataSource* source = DataSource();
    const float from = ScrollPosition() - lookAheadBefore;
    const float to = ScrollPosition() + ViewSize() + lookAheadAfter;
    int first = -1, last = -1;
    if (source && !m_sizes.empty() && to > from) {
        first = GetDataIndexAtPosition(from);
        last = GetDataIndexAtPosition(to);
        // The far edge itself is out of view. With cells of 50, no spacing and a view from 0 to
        // 100, the search gives cell 2, which starts at 100, so the range ends with cell 1.
        if (CellStart(last) >= to && last > first) --last;
    }
    if (first == m_first && last == m_last && !m_resized) return;
    // Lowered before the source is asked, so that a SetCellSize from its functions raises it again
    // and brings on another round.
    m_resized = false;

    m_kept.clear();
    // The views that leave are recycled before new ones are asked for, so GetCellView can hand
    // them out again in the same round.
    for (const Ref<CellView>& view : m_active) {
        if (view && view->dataIndex >= first && view->dataIndex <= last) {
            m_kept.push_back(view);
        } else if (view) {
            Recycle(view);
        }
    }
    m_active.swap(m_kept);
    m_kept.clear();
    m_first = first;
    m_last = last;
    if (first < 0) return;

    // The views that stay are in data order; the new ones go before and after them.
    const int keptFirst = m_active.empty() ? last + 1 : m_active.front()->dataIndex;
    const int keptLast = m_active.empty() ? last : m_active.back()->dataIndex;
    // The source may go while it is asked.
    const auto ask = [&](int from, int to) {
        for (int index = from; index < to && DataSource(); ++index) {
            if (Ref<CellView> view = DataSource()->GetCellView(*this, index, index)) {
                view->dataIndex = view->cellIndex = index;
                m_kept.push_back(std::move(view));
            }
        }
    };
    // If 5 to 9 were shown and 7 to 11 are wanted, 7 to 9 stay, this call asks for nothing and the
    // second fetches 10 and 11. If none stay, this call fetches the whole range and the second
    // nothing.
    ask(first, keptFirst);
    m_kept.insert(m_kept.end(), m_active.begin(), m_active.end());
    ask(keptLast + 1, last + 1);
    m_active.swap(m_kept);
    m_kept.clear();
    for (const Ref<CellView>& view : m_active) {
        if (!view) continue;
        // Placed before it is switched on, so that a pooled view does not come up at its old
        // place. Views that were already active are placed again, as sizes may have changed, but
        // raise no event.
        Place(*view);
        if (view->active) continue;
        view->active = true;
        view->GetSceneObject().SetActive(true);
        cellViewVisibilityChanged.InvokeGuarded(view);
    }
}

void CellScroller::Recycle(const Ref<CellView>& view) {
    if (!view) return;
    cellViewWillRecycle.InvokeGuarded(view);
    // The handler may have destroyed the view, and then it must not enter the pool.
    if (!view) return;
    view->active = false;
    view->GetSceneObject().SetActive(false);
    m_recycled.push_back(view);
    cellViewVisibilityChanged.InvokeGuarded(view);
    cellViewRecycled.InvokeGuarded(view);
}

// A script may have changed the view's index meanwhile.
void CellScroller::Place(CellView& view) const {
    if (view.dataIndex < 0 || view.dataIndex >= NumberOfCells()) return;
    const Ref<RectTransform>& content = GetScrollView().content;
    RectTransform& rect = view.GetRectTransform();
    if (content && rect.Parent() != content) rect.SetParent(content, false);
    const float start = CellStart(view.dataIndex);
    const float size = m_sizes[view.dataIndex];
    if (Axis() == 1) {
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, size});
        // y grows upwards from the content's top edge, so a cell that starts at 120 lies at -120.
        rect.SetAnchoredPosition({0, -start});
    } else {
        rect.SetAnchors({0, 0}, {0, 1});
        rect.SetPivot({0, 0.5f});
        rect.SetSizeDelta({size, 0});
        rect.SetAnchoredPosition({start, 0});
    }
}

void CellScroller::AdvanceTween(float seconds) {
    if (!m_tween) return;
    m_tween->elapsed += seconds;
    const float t = std::min(m_tween->elapsed / m_tween->duration, 1.0f);
    // Curves that overshoot stop at the ends, where the view would spring back and drift on. The last step
    // lands on the target itself: far down a long list, from + (to - from) can miss it by a float's step.
    const float eased = m_tween->from + (m_tween->to - m_tween->from) * Evaluate(m_tween->ease, t);
    ApplyPosition(t < 1 ? std::clamp(eased, 0.0f, ScrollSize()) : m_tween->to);
    // The handlers that ApplyPosition runs may have dropped the tween, so it is tested again
    // before its done action is taken.
    if (t < 1 || !m_tween) return;
    const Action<> done = std::move(m_tween->done);
    m_tween.reset();
    scrollerTweeningChanged.InvokeGuarded(this, false);
    done.InvokeGuarded();
}

void CellScroller::WatchScrolling() {
    const ScrollView& scrollView = GetScrollView();
    const bool moving = std::abs(scrollView.velocity[Axis()]) > 0;
    if (Assign(m_scrolling, m_dragging || moving)) scrollerScrollingChanged.InvokeGuarded(this, m_scrolling);
    if (!snapping || !m_snapDue || m_dragging || IsTweening()) return;
    // The comparison is strict, so with a threshold of 0 no snap starts here, even at rest.
    if (std::abs(scrollView.velocity[Axis()]) < snapVelocityThreshold) Snap();
}

void CellScroller::RaiseScrolled() {
    m_lastPosition = ScrollPosition();
    // The vertical value counts from the end of the list: 1 at the top and 0 at the bottom, so
    // position 150 of 600 gives 0.75. The horizontal one grows with the position.
    const Vector2 normalized =
        Axis() == 1 ? Vector2{0, 1 - NormalizedScrollPosition()} : Vector2{NormalizedScrollPosition(), 0};
    scrollerScrolled.InvokeGuarded(this, normalized, *m_lastPosition);
}

// Ties the members to the names by which they are reached from outside C++. Requiring a ScrollView
// matters to the rest of the class, since GetScrollView dereferences the component without a test.
// Defaults belong to the last parameters: the six of JumpToDataIndex leave only dataIndex to be
// given.
void CellScroller::Describe(Class<CellScroller, Widget>& type) {
    type.Requires<ScrollView>()
        .Method(
            "SetDataSource",
            [](CellScroller& self, CellCountFunction getNumberOfCells, CellSizeFunction getCellViewSize,
               CellViewFunction getCellView) {
                self.SetDataSource(std::move(getNumberOfCells), std::move(getCellViewSize),
                                   std::move(getCellView));
            },
            Names("getNumberOfCells", "getCellViewSize", "getCellView"))
        .Method("ReloadData", &CellScroller::ReloadData, Names("scrollPositionFactor"), Defaults(0.0f))
        .Method("RefreshActiveCellViews", &CellScroller::RefreshActiveCellViews)
        .Method("GetCellView", &CellScroller::GetCellView, Names("cellTemplate"))
        .Method("GetCellViewAtDataIndex", &CellScroller::GetCellViewAtDataIndex, Names("dataIndex"))
        .Method("ClearAll", &CellScroller::ClearAll)
        .Method("JumpToDataIndex", &CellScroller::JumpToDataIndex,
                Names("dataIndex", "scrollerOffset", "cellOffset", "useSpacing", "tweenType", "tweenTime",
                      "jumpComplete"),
                Defaults(0.0f, 0.0f, true, Ease::Linear, 0.0f, nullptr))
        .Method("Snap", &CellScroller::Snap)
        .Method("GetScrollPositionForDataIndex", &CellScroller::GetScrollPositionForDataIndex,
                Names("dataIndex", "beforeSpacing"), Defaults(false))
        .Method("GetDataIndexAtPosition", &CellScroller::GetDataIndexAtPosition, Names("position"))
        .Property("ScrollPosition", &CellScroller::ScrollPosition, &CellScroller::SetScrollPosition)
        .Property("NormalizedScrollPosition", &CellScroller::NormalizedScrollPosition)
        .Property("ScrollSize", &CellScroller::ScrollSize)
        .Property("ViewSize", &CellScroller::ViewSize)
        .Property("NumberOfCells", &CellScroller::NumberOfCells)
        .Property("StartDataIndex", &CellScroller::StartDataIndex)
        .Property("EndDataIndex", &CellScroller::EndDataIndex)
        .Property("ActiveCellViewCount", &CellScroller::ActiveCellViewCount)
        .Property("IsScrolling", &CellScroller::IsScrolling)
        .Property("IsTweening", &CellScroller::IsTweening)
        .Property("ScrollView", [](CellScroller& self) { return Ref<ScrollView>(&self.GetScrollView()); })
        .Field("scrollDirection", &CellScroller::scrollDirection, Stored)
        .Field("spacing", &CellScroller::spacing, Stored)
        .Field("padding", &CellScroller::padding, Stored)
        .Field("lookAheadBefore", &CellScroller::lookAheadBefore, Stored)
        .Field("lookAheadAfter", &CellScroller::lookAheadAfter, Stored)
        .Field("snapping", &CellScroller::snapping, Stored)
        .Field("snapVelocityThreshold", &CellScroller::snapVelocityThreshold, Stored)
        .Field("snapWatchOffset", &CellScroller::snapWatchOffset, Stored)
        .Field("snapJumpToOffset", &CellScroller::snapJumpToOffset, Stored)
        .Field("snapCellCenterOffset", &CellScroller::snapCellCenterOffset, Stored)
        .Field("snapUseCellSpacing", &CellScroller::snapUseCellSpacing, Stored)
        .Field("snapTweenType", &CellScroller::snapTweenType, Stored)
        .Field("snapTweenTime", &CellScroller::snapTweenTime, Stored)
        .Event("cellViewVisibilityChanged", &CellScroller::cellViewVisibilityChanged)
        .Event("cellViewWillRecycle", &CellScroller::cellViewWillRecycle)
        .Event("cellViewRecycled", &CellScroller::cellViewRecycled)
        .Event("scrollerScrolled", &CellScroller::scrollerScrolled)
        .Event("scrollerSnapped", &CellScroller::scrollerSnapped)
        .Event("scrollerScrollingChanged", &CellScroller::scrollerScrollingChanged)
        .Event("scrollerTweeningChanged", &CellScroller::scrollerTweeningChanged);
}

const Described<CellScroller> kCellScroller("Engine.CellViews.CellScroller");
const DescribedEnum<CellScroller::ScrollDirection> kScrollDirection(
    "Engine.CellViews.CellScroller.ScrollDirection",
    {{"Vertical", CellScroller::ScrollDirection::Vertical},
     {"Horizontal", CellScroller::ScrollDirection::Horizontal}});

}  // namespace vorn::lists
