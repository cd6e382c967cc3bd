/*
 * Works off what rectangles and widgets have asked for, until nothing waits or the limit on passes
 * is reached. Requests collect in one shared set of queues, where a flag on the rectangle or
 * widget keeps it from being queued twice for the same thing; posted work has no such flag. A pass
 * takes posted work first, then announcements and layouts, then the widgets' steps, so that
 * geometry is built after the layouts.
 */
#include "uikit/rebuilds.h"

#include "base/immortal.h"
#include "base/scope_exit.h"
#include "uikit/layout/layout.h"

namespace vorn {
namespace {

// Widgets that keep asking must not hold the frame up: what is left then waits for the next one.
constexpr int kMostPasses = 8;
constexpr int kMostLayoutPasses = 16;

// A list that can be added to while it is worked off, and that keeps its memory.
template <class T>
class WorkList {
public:
    bool IsEmpty() const { return m_waiting.empty(); }
    std::vector<T>& Waiting() { return m_waiting; }

    // Work that an item adds lands in the other list thanks to the swap, so the loop's iterators
    // hold and the addition waits for the next drain. Null entries are skipped.
    void Drain(auto work) {
        std::swap(m_waiting, m_running);
        for (const T& item : m_running) {
            if (item) Guarded([&] { work(item); });
        }
        m_running.clear();
    }

private:
    std::vector<T> m_waiting;
    std::vector<T> m_running;
};

struct Queues {
    bool IsLayoutSettled() const { return announcements.IsEmpty() && layouts.IsEmpty(); }
    bool IsSettled() const {
        return IsLayoutSettled() && posted.IsEmpty() &&
               std::ranges::all_of(steps, &WorkList<Ref<Widget>>::IsEmpty);
    }

    WorkList<Action<>> posted;
    WorkList<Ref<RectTransform>> announcements;
    WorkList<Ref<RectTransform>> layouts;
    std::array<WorkList<Ref<Widget>>, kRebuildSteps> steps;
    bool running = false;
};

int DepthOf(const Ref<RectTransform>& rect) {
    int depth = 0;
    for (const RectTransform* above = rect.Get(); above; above = above->ParentRect()) ++depth;
    return depth;
}

}  // namespace

void Rebuilds::Run() {
    Queues& queues = Global<Queues>();
    // A nested call leaves before the scope exit exists, so it cannot clear the flag of the run
    // around it.
    if (std::exchange(queues.running, true)) return;
    const ScopeExit finish([&] { queues.running = false; });

    for (int pass = 0; pass < kMostPasses && !queues.IsSettled(); ++pass) {
        queues.posted.Drain([](const Action<>& work) { work(); });
        RunLayouts();
        RunStep(RebuildStep::AfterLayout);
        // The step above may have asked for layouts, and these have to come before geometry.
        RunLayouts();
        RunStep(RebuildStep::Geometry);
        RunStep(RebuildStep::AfterGeometry);
    }
}

void Rebuilds::QueueAnnouncement(RectTransform& rect) {
    if (!std::exchange(rect.m_announcementQueued, true)) {
        Global<Queues>().announcements.Waiting().emplace_back(rect);
    }
}

void Rebuilds::QueueLayout(RectTransform& root) {
    if (!std::exchange(root.m_layoutQueued, true)) Global<Queues>().layouts.Waiting().emplace_back(root);
}

void Rebuilds::Queue(Widget& widget, RebuildStep step) {
    const auto index = static_cast<std::size_t>(step);
    if (widget.m_requested.test(index)) return;
    widget.m_requested.set(index);
    Global<Queues>().steps[index].Waiting().emplace_back(widget);
}

void Rebuilds::Post(Action<> work) {
    Global<Queues>().posted.Waiting().push_back(std::move(work));
}

// A layout resizes rectangles, whose announcement may call for the layouts inside them.
void Rebuilds::RunLayouts() {
    Queues& queues = Global<Queues>();
    for (int pass = 0; pass < kMostLayoutPasses && !queues.IsLayoutSettled(); ++pass) {
        queues.announcements.Drain([](const Ref<RectTransform>& rect) {
            // Cleared before the work, so that the announcement can queue this rectangle again.
            rect->m_announcementQueued = false;
            rect->Announce();
        });
        // Outer rectangles go first, as laying them out may resize those inside. A null one has
        // depth 0.
        std::ranges::sort(queues.layouts.Waiting(), {}, DepthOf);
        queues.layouts.Drain([](const Ref<RectTransform>& root) {
            root->m_layoutQueued = false;
            Layout::RebuildNow(*root);
        });
    }
}

void Rebuilds::RunStep(RebuildStep step) {
    const auto index = static_cast<std::size_t>(step);
    Global<Queues>().steps[index].Drain([&](const Ref<Widget>& widget) {
        // The request of an inactive widget is dropped here, and the widget can ask again later.
        widget->m_requested.reset(index);
        if (widget->IsActiveAndEnabled()) widget->Rebuild(step);
    });
}

}  // namespace vorn
