/*
 * Opens and folds a section by reusing the content's children as rows. Expand records the count,
 * folds the siblings if asked, adds or gives back rows until the number fits, and then reveals
 * them at once or through a timer, while Resize sets the preferred size to match. Reveals may come
 * long after the call that ordered them, so ShowRows and Hide both raise the shared m_generation,
 * and Reveal drops a call that carries an older number. Children before indexOffset are shown but
 * not counted as rows.
 */
#include "ui/lists/scroll_rect_expander.h"

#include "base/types/class.h"
#include "core/helpers/transform_ex.h"
#include "core/timing/timer.h"
#include "scene/cloning.h"
#include "tween/tweener.h"

namespace vorn {

// A negative count shows no rows but is kept in childCount as it is, so Toggle will not reopen the
// section, since it asks for more than 0. Expanding an open section runs the same steps, so its
// rows are hidden and revealed afresh.
void ScrollRectExpander::Expand(int count) {
    m_expanded = true;
    childCount = count;
    if (hideOthers) HideSiblings();
    const int rows = std::max(count, 0);
    ShowRows(rows);
    Resize(rows);
}

// Listeners hear false before m_expanded is cleared, so Expanded() still answers true inside them;
// on expanding, the flag is set first. A section that is already folded is not skipped: its
// listeners are told again.
void ScrollRectExpander::Hide() {
    onStatusChange.InvokeGuarded(false);
    m_expanded = false;
    // Reveals still waiting in the timer now carry an old number, so they neither refresh nor
    // switch on rows of the folded section.
    ++m_generation;
    if (content) content->GetSceneObject().SetActive(false);
    Resize(0);
}

void ScrollRectExpander::Toggle() {
    if (m_expanded) {
        Hide();
    } else if (childCount > 0) {
        Expand(childCount);
    }
}

void ScrollRectExpander::HideSiblings() {
    const Ref<SceneObject> parent = GetSceneObject().Parent();
    if (!parent) return;
    // Hide calls listeners, which may add or remove sections; walking a snapshot keeps such
    // changes from disturbing the loop.
    for (const Ref<SceneObject>& sibling : parent->Children().Snapshot()) {
        if (sibling == &GetSceneObject() || !sibling) continue;
        if (const Ref<ScrollRectExpander> other = sibling->GetComponent<ScrollRectExpander>()) other->Hide();
    }
}

Ref<SceneObject> ScrollRectExpander::ChildAt(int index) const {
    if (!content || index < 0 || index >= content->ChildCount()) return nullptr;
    return &content->GetChild(index).GetSceneObject();
}

// Row numbers start after the header, child indices include it. With a header of 1 and 3 rows
// present, a count of 5 makes AddRows fetch rows 3 and 4, while a count of 2 recycles from child 1
// + 2 = 3, which is the third row.
void ScrollRectExpander::ShowRows(int count) {
    if (!content) throw Error("the expander on \"{}\" has no content", Name());
    onStatusChange.InvokeGuarded(true);
    content->GetSceneObject().SetActive(true);
    const int header = std::max(indexOffset, 0);
    const int present = std::max(content->ChildCount() - header, 0);
    for (int index = 0; index < present; ++index) {
        if (const Ref<SceneObject> row = ChildAt(index)) row->SetActive(false);
    }
    if (count > present) AddRows(present, count - present);
    if (count < present) RecycleRows(header + count);
    for (int index = 0; index < header; ++index) {
        if (const Ref<SceneObject> row = ChildAt(index)) row->SetActive(true);
    }
    // The number present was taken before recycling, so this range may run past the last child;
    // ChildAt then gives none.
    for (int index = header; index < header + present; ++index) {
        if (const Ref<SceneObject> row = ChildAt(index)) row->SetActive(false);
    }

    const int generation = ++m_generation;
    // Rows that the callback did not give leave nothing to reveal.
    if (count == 0 || !ChildAt(header)) return;
    if (useTween) {
        // The reveal is spread over tweenTime whatever the count: 0.2 seconds for 4 rows gives a
        // step of 0.05. A negative time counts as 0, and the return above keeps the divisor from
        // being 0.
        Timer::Add((tweenTime > 0 ? tweenTime : 0) / static_cast<float>(count),
                   Action<int>{this, [this, generation](int row) { Reveal(generation, row); }}, count);
    } else {
        for (int row = 0; row < count; ++row) Reveal(generation, row);
    }
}

void ScrollRectExpander::AddRows(int from, int count) {
    for (int index = from; index < from + count; ++index) {
        Ref<SceneObject> row;
        if (onGet) {
            // A callback that throws leaves the row null, so it costs that one row and the loop
            // goes on to the next.
            Guarded([&] { row = onGet(index); });
        } else if (child) {
            row = Instantiate(*child);
        }
        if (!row) continue;
        TransformEx::AddChild(content, row, false);
        // New rows wait inactive, like the reused ones, until Reveal has had them filled.
        row->SetActive(false);
    }
}

// The callback takes rows out of the content, so they are gathered first.
void ScrollRectExpander::RecycleRows(int from) {
    std::vector<Ref<SceneObject>> surplus;
    for (int index = from; index < content->ChildCount(); ++index) surplus.push_back(ChildAt(index));
    for (const Ref<SceneObject>& row : surplus) {
        if (!row) continue;
        if (onRecycle) {
            onRecycle.InvokeGuarded(row);
        } else {
            // Without a callback the row stays in the content, hidden, and counts as present at
            // the next Expand, which can use it again.
            row->SetActive(false);
        }
    }
}

// The row is refreshed while still inactive, so it appears with its new data. It is looked up by
// place at this moment, not when the reveal was ordered, and is tested again after the callback.
void ScrollRectExpander::Reveal(int generation, int row) {
    if (generation != m_generation) return;
    const Ref<SceneObject> shown = ChildAt(std::max(indexOffset, 0) + row);
    if (!shown) return;
    onRefresh.InvokeGuarded(row, shown);
    if (shown) shown->SetActive(true);
}

void ScrollRectExpander::Resize(int rows) {
    if (!resetPreferSize) return;
    // Looked up once and kept; SizeFor reads the direction of growth from its type.
    if (!m_contentLayout && content) m_contentLayout = content->GetComponent<LayoutGroup>();
    if (!m_contentLayout) {
        Log::Error("null layout group on content!");
        return;
    }
    if (!layoutElement) {
        Log::Error("the expander on \"{}\" has no layout element to size", Name());
        return;
    }
    // An earlier tween would go on writing the same two fields and fight the new size.
    if (m_sizeTween) m_sizeTween->Kill();
    const Vector2 size = SizeFor(rows);
    LayoutElement& element = *layoutElement;
    const auto get = [](LayoutElement& target) {
        return Vector2{target.preferredWidth, target.preferredHeight};
    };
    const auto set = [](LayoutElement& target, Vector2 value) {
        target.preferredWidth = value.x;
        target.preferredHeight = value.y;
        target.SetLayoutDirty();
    };
    // Only growth to at least one row is animated. Folding, or expanding to 0 rows, sets
    // defaultSize at once.
    if (useTween && rows > 0) {
        m_sizeTween = TweenValue(element, "preferredSize", get, set, size, tweenTime, Snapping::On);
        m_sizeTween->SetEase(ease);
    } else {
        m_sizeTween = nullptr;
        set(element, size);
    }
}

// With useDefaultSize, the rows add to the folded size; without it, childSize and offsetSize alone
// decide. For 3 rows in a vertical group, with defaultSize (300, 60), childSize (280, 40) and
// offsetSize (0, 10), the results are (300, 190) and (280, 130). A group of any other type grows
// in width instead.
Vector2 ScrollRectExpander::SizeFor(int rows) const {
    if (rows == 0) return defaultSize;
    const auto n = static_cast<float>(rows);
    if (dynamic_cast<const VerticalLayoutGroup*>(m_contentLayout.Get())) {
        return useDefaultSize ? Vector2{defaultSize.x, offsetSize.y + defaultSize.y + childSize.y * n}
                              : Vector2{childSize.x, childSize.y * n + offsetSize.y};
    }
    return useDefaultSize ? Vector2{offsetSize.x + defaultSize.x + childSize.x * n, defaultSize.y}
                          : Vector2{childSize.x * n + offsetSize.x, childSize.y};
}

// The callbacks may hold the scripts' functions. What is told of the status stays, as the scripts expect.
void ScrollRectExpander::OnDestroy() {
    onRefresh = nullptr;
    onGet = nullptr;
    onRecycle = nullptr;
}

void ScrollRectExpander::Describe(Class<ScrollRectExpander, Behaviour>& type) {
    type.Method("Toggle", &ScrollRectExpander::Toggle)
        .Method("Expand", &ScrollRectExpander::Expand, Names("count"))
        .Method("Hide", &ScrollRectExpander::Hide)
        .Field("content", &ScrollRectExpander::content, Stored)
        .Field("child", &ScrollRectExpander::child, Stored)
        .Field("onRefresh", &ScrollRectExpander::onRefresh)
        .Field("onGet", &ScrollRectExpander::onGet)
        .Field("onRecycle", &ScrollRectExpander::onRecycle)
        .Field("onStatusChange", &ScrollRectExpander::onStatusChange)
        .Field("childSize", &ScrollRectExpander::childSize, Stored)
        .Field("useDefaultSize", &ScrollRectExpander::useDefaultSize, Stored)
        .Field("defaultSize", &ScrollRectExpander::defaultSize, Stored)
        .Field("offsetSize", &ScrollRectExpander::offsetSize, Stored)
        .Field("layoutElement", &ScrollRectExpander::layoutElement, Stored)
        .Field("childCount", &ScrollRectExpander::childCount, Stored)
        .Field("resetPreferSize", &ScrollRectExpander::resetPreferSize, Stored)
        .Field("useTween", &ScrollRectExpander::useTween, Stored)
        .Field("tweenTime", &ScrollRectExpander::tweenTime, Stored)
        .Field("ease", &ScrollRectExpander::ease, Stored)
        .Field("hideOthers", &ScrollRectExpander::hideOthers, Stored)
        .Field("indexOffset", &ScrollRectExpander::indexOffset, Stored)
        .Property("Expanded", &ScrollRectExpander::Expanded);
}

const Described<ScrollRectExpander> kScrollRectExpander("ScrollRectExpander");

}  // namespace vorn
