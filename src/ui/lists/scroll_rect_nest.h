// Beside a scroll view inside another one, hands each drag to whichever of the two scrolls along the drag's
// main direction: a horizontal page strip in a vertical list, or a vertical list in a horizontal strip.
#pragma once

#include "uikit/controls/scroll_view.h"

namespace vorn {

class ScrollRectNest final : public Widget,
                             public BeginDragHandler,
                             public DragHandler,
                             public EndDragHandler {
public:
    using OnDragDelegate = Action<Ref<PointerEvent>>;
    using OnBeginDragDelegate = Action<Ref<PointerEvent>>;
    using OnEndDragDelegate = Action<Ref<PointerEvent>>;
    // The inner view's axis.
    enum class ScrollDirection { Horizontal, Vertical };

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    static void Describe(Class<ScrollRectNest, Widget>& type);

    Ref<ScrollView> parentScroll;
    OnDragDelegate onDrag;
    OnBeginDragDelegate onBeginDrag;
    OnEndDragDelegate onEndDrag;
    ScrollDirection scrollDirection = ScrollDirection::Vertical;
    // The drag under way belongs to the inner view.
    bool isSelf = false;

private:
    void Awake() override;

    // The view that the drag under way belongs to; none when that is the parent and there is none.
    ScrollView* Chosen() const;

    Ref<ScrollView> m_childScroll;
};

}  // namespace vorn
