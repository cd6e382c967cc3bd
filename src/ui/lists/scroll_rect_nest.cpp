#include "ui/lists/scroll_rect_nest.h"

#include "base/types/class.h"

namespace vorn {

void ScrollRectNest::Awake() {
    m_childScroll = GetComponent<ScrollView>();
    m_childScroll->vertical = scrollDirection == ScrollDirection::Vertical;
    m_childScroll->horizontal = scrollDirection == ScrollDirection::Horizontal;
}

// The inner view hears the drag from the event system as well as from here: it takes the repeated entries as
// one, and lets go of a drag that goes to the parent.
void ScrollRectNest::OnBeginDrag(PointerEvent& event) {
    const float across = std::abs(event.delta.x), along = std::abs(event.delta.y);
    isSelf = scrollDirection == ScrollDirection::Horizontal ? across > along : across < along;
    if (!isSelf) m_childScroll->OnEndDrag(event);
    if (ScrollView* view = Chosen()) view->OnBeginDrag(event);
    onBeginDrag.InvokeGuarded(&event);
}

void ScrollRectNest::OnDrag(PointerEvent& event) {
    if (ScrollView* view = Chosen()) view->OnDrag(event);
    onDrag.InvokeGuarded(&event);
}

void ScrollRectNest::OnEndDrag(PointerEvent& event) {
    if (ScrollView* view = Chosen()) view->OnEndDrag(event);
    onEndDrag.InvokeGuarded(&event);
}

ScrollView* ScrollRectNest::Chosen() const {
    return isSelf ? m_childScroll.Get() : parentScroll.Get();
}

void ScrollRectNest::Describe(Class<ScrollRectNest, Widget>& type) {
    type.Requires<ScrollView>()
        .Field("parentScroll", &ScrollRectNest::parentScroll, Stored)
        .Field("scrollDirection", &ScrollRectNest::scrollDirection, Stored)
        .Field("isSelf", &ScrollRectNest::isSelf);
}

const Described<ScrollRectNest> kScrollRectNest("Nedrin.GUIs.ScrollRectNest");
const DescribedEnum<ScrollRectNest::ScrollDirection> kNestScrollDirection(
    "Nedrin.GUIs.ScrollRectNest.ScrollDirection",
    {{"Horizontal", ScrollRectNest::ScrollDirection::Horizontal},
     {"Vertical", ScrollRectNest::ScrollDirection::Vertical}});

}  // namespace vorn
