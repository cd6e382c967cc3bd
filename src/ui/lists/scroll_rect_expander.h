// One foldable section of a scrolling list: a header that owns a content area of rows. Expanding shows a
// number of rows, one after another over a short time, and grows the section's preferred size so that the
// list around it makes room; hiding folds the content away and shrinks the section back. Rows come from a
// callback or a template, and surplus rows go back through a callback, so that the scripts can pool them.
#pragma once

#include "base/delegate.h"
#include "tween/ease.h"
#include "uikit/layout/layout_element.h"
#include "uikit/layout/layout_groups.h"

namespace vorn {

class Tweener;

class ScrollRectExpander final : public Behaviour {
public:
    void Expand(int count);
    void Hide();
    // Hides an expanded section, and expands a folded one that has rows to show.
    void Toggle();
    bool Expanded() const { return m_expanded; }

    static void Describe(Class<ScrollRectExpander, Behaviour>& type);

    Ref<RectTransform> content;
    // The row template, when there is no `onGet`.
    Ref<SceneObject> child;
    Action<int, Ref<SceneObject>> onRefresh;
    Func<Ref<SceneObject>(int)> onGet;
    // Expected to take the row out of the content.
    Action<Ref<SceneObject>> onRecycle;
    Action<bool> onStatusChange;
    Vector2 childSize;
    bool useDefaultSize = true;
    Vector2 defaultSize;  // folded
    Vector2 offsetSize;
    Ref<LayoutElement> layoutElement;
    int childCount = 0;
    bool resetPreferSize = true;
    bool useTween = true;
    float tweenTime = 0.2f;
    Ease ease = Ease::Linear;
    bool hideOthers = false;
    // Children of the content before the rows, such as a header.
    int indexOffset = 0;

private:
    void OnDestroy() override;

    void HideSiblings();
    void ShowRows(int count);
    void AddRows(int from, int count);
    void RecycleRows(int from);
    void Reveal(int generation, int row);
    void Resize(int rows);
    Vector2 SizeFor(int rows) const;
    // The content's child at that place, or none.
    Ref<SceneObject> ChildAt(int index) const;

    bool m_expanded = false;
    Ref<LayoutGroup> m_contentLayout;
    // Tells the reveals of the latest Expand from those of earlier ones, which the timer cannot take back.
    int m_generation = 0;
    Ref<Tweener> m_sizeTween;
};

}  // namespace vorn
