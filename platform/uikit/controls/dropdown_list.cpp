/*
 * Supplies the steps by which a dropdown builds its list. PrepareListTemplate has to succeed
 * first, because it checks the structure and adds the item, the canvas and the group that the
 * later steps use. LayOutList then takes the finished rows, and CreateListBlocker reads its
 * sorting from the canvas of the list.
 */
#include "uikit/controls/dropdown_list.h"

#include "graphics/sprite.h"
#include "uikit/canvas/canvas_group.h"
#include "uikit/controls/button.h"
#include "uikit/events/event_system.h"
#include "uikit/events/raycaster.h"

namespace vorn {
namespace {

constexpr int kListSortingOrder = 30000;

// Null for a sound template.
const char* FaultOf(const SceneObject& list, const Ref<Toggle>& toggle, const Ref<Text>& text,
                    const Ref<Image>& image) {
    if (!toggle || &toggle->GetSceneObject() == &list) {
        return "The template must have a child object with a Toggle component serving as the item.";
    }
    const SceneObject& item = toggle->GetSceneObject();
    // The toggle was found below the list and is not on the list itself, so its object has a
    // parent. That parent is the content that LayOutList resizes, hence the need for a rectangle.
    if (!RectTransform::Of(*item.Parent())) {
        return "The child object with a Toggle component (the item) must have a rect node on its parent.";
    }
    // A part outside the item would not be copied with it, and all rows would then write to the
    // same text. The same goes for the image below.
    if (text && !text->GetSceneObject().IsWithin(item)) {
        return "The Item Text must be on the item object or children of it.";
    }
    if (image && !image->GetSceneObject().IsWithin(item)) {
        return "The Item Image must be on the item object or children of it.";
    }
    return nullptr;
}

void SortAt(SceneObject& object, int sortingLayer, int sortingOrder) {
    const Ref<Canvas> canvas = object.GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer(sortingLayer);
    canvas->SetSortingOrder(sortingOrder);
    // The list and the blocker both have to take the pointer, so each canvas made here gets a
    // raycaster.
    object.GetOrAddComponent<GraphicRaycaster>();
}

// The corners are compared in the local space of the bounds. The slack of 0.01 absorbs rounding:
// with an edge at 300, a corner at 300.005 is still inside and one at 300.02 is not.
bool Leaves(const RectTransform& rect, const RectTransform& bounds, int axis) {
    return std::ranges::any_of(rect.WorldCorners(), [&](Vector3 corner) {
        const float place = bounds.InverseTransformPoint(corner)[axis];
        return place < bounds.GetRect().Min()[axis] - 0.01f || place > bounds.GetRect().Max()[axis] + 0.01f;
    });
}

void Flip(RectTransform& rect, int axis) {
    Vector2 min = rect.AnchorMin(), max = rect.AnchorMax(), pivot = rect.Pivot(),
            position = rect.AnchoredPosition();
    // Mirrors the rectangle within its parent. The ends swap as they are mirrored, so anchors of 0
    // and 0.25 become 0.75 and 1, with the smaller still first. A list with its anchors at 0,
    // pivot 1 and position 2 gets anchors at 1, pivot 0 and position -2, and so opens upwards
    // instead of downwards.
    std::tie(min[axis], max[axis]) = std::pair(1 - max[axis], 1 - min[axis]);
    pivot[axis] = 1 - pivot[axis];
    position[axis] = -position[axis];
    rect.SetAnchors(min, max);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
}

void LinkForNavigation(std::span<const Ref<DropdownItem>> items) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        // The first row has nothing before it and the last nothing after it, so the links end
        // there and do not wrap around.
        const Ref<Selectable> before = index > 0 ? items[index - 1]->toggle : nullptr;
        const Ref<Selectable> after = index + 1 < items.size() ? items[index + 1]->toggle : nullptr;
        items[index]->toggle->navigation = {NavigationMode::Explicit, before, before, after, after};
    }
}

}  // namespace

void DropdownItem::OnPointerEnter(PointerEvent&) {
    EventSystem::Select(GetSceneObject());
}

void DropdownItem::OnCancel(EventData& event) {
    // Starts at the parent, as this object would only find this same handler again.
    Bubble(GetSceneObject().Parent(), &CancelHandler::OnCancel, event);
}

void ShowOption(const Ref<Text>& text, const Ref<Image>& image, const std::string& caption,
                const Ref<Sprite>& sprite) {
    if (text) text->SetText(caption);
    if (!image) return;
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
}

bool PrepareListTemplate(const Ref<RectTransform>& listTemplate, const Ref<Text>& itemText,
                         const Ref<Image>& itemImage) {
    if (!listTemplate) {
        Log::Error(
            "The dropdown template is not assigned. The template needs to be assigned and must have a child "
            "object with a Toggle component serving as the item.");
        return false;
    }
    SceneObject& list = listTemplate->GetSceneObject();
    // The dropdown keeps its template switched off, so the search has to include inactive objects.
    const Ref<Toggle> toggle = list.GetComponentInChildren<Toggle>(Include::Inactive);
    if (const char* fault = FaultOf(list, toggle, itemText, itemImage)) {
        Log::Error("The dropdown template is not valid. {}", fault);
        return false;
    }

    // This runs at each opening, so an item added earlier is taken up again instead of being added
    // twice.
    const Ref<DropdownItem> item = toggle->GetSceneObject().GetOrAddComponent<DropdownItem>();
    item->text = itemText;
    item->image = itemImage;
    item->toggle = toggle;
    // The search starts at the parent because the template gets a canvas of its own just below,
    // and at the next opening that one would be found instead of the one around it.
    const Ref<Canvas> around = list.Parent() ? Canvas::Around(*list.Parent()) : nullptr;
    SortAt(list, around ? around->SortingCanvas().SortingLayer() : 0, kListSortingOrder);
    list.GetOrAddComponent<CanvasGroup>();
    return true;
}

void LayOutList(RectTransform& list, const DropdownItem& model, std::span<const Ref<DropdownItem>> items,
                const Canvas& root) {
    const RectTransform& row = model.GetRectTransform();
    // PrepareListTemplate has made sure that the parent has a rectangle.
    RectTransform& content = *Ref(row.ParentRect());
    const float rowHeight = row.GetRect().height;
    // The template's single row tells the spacing. With the content's top at 0 and its height 28,
    // a row 20 high placed at -14 with its own top at 10 leaves 0 + 14 - 10 = 4 above and 8 in
    // all, so five rows need 8 + 100 = 108.
    const float marginAbove = content.GetRect().YMax() - row.LocalPosition().y - row.GetRect().YMax();
    const float margins = content.GetRect().height - rowHeight;
    const float height = margins + rowHeight * static_cast<float>(items.size());

    // The list may shrink to its rows but never grows past the template's height; the content
    // takes the full height either way.
    if (height < list.GetRect().height) list.SetSizeAlong(1, height);
    content.SetSizeAlong(1, height);
    // Tested after the resize, since a shortened list may fit where the template's height would
    // not.
    for (const int axis : {0, 1}) {
        if (Leaves(list, root.GetRectTransform(), axis)) Flip(list, axis);
    }

    float top = -marginAbove;
    for (const Ref<DropdownItem>& item : items) {
        RectTransform& rect = item->GetRectTransform();
        // Pinned to the content's top edge, so that the offsets count down from there: with a
        // margin of 4 and rows of 20, the first spans -4 to -24 and the second -24 to -44. The
        // horizontal placement is kept.
        rect.SetAnchors({rect.AnchorMin().x, 1}, {rect.AnchorMax().x, 1});
        rect.SetOffsets({rect.OffsetMin().x, top - rowHeight}, {rect.OffsetMax().x, top});
        top -= rowHeight;
    }
    LinkForNavigation(items);
}

Ref<SceneObject> CreateListBlocker(const Canvas& root, const Canvas& list, const Listener<>& onClick) {
    const Ref<RectTransform> rect = RectTransform::Create("Blocker", root.GetSceneObject());
    rect->Stretch();
    SceneObject& blocker = rect->GetSceneObject();
    blocker.SetLayer(root.GetSceneObject().Layer());
    // One below the list, so 29999 under a list at 30000. The lower bound is applied before the
    // subtraction, which keeps the result from going under -30001.
    SortAt(blocker, list.SortingLayer(), std::max(list.SortingOrder(), -kListSortingOrder) - 1);
    // The image cannot be seen, but it gives the raycaster something to hit.
    blocker.AddComponent<Image>()->SetColor(kClear);

    const Ref<Button> button = blocker.AddComponent<Button>();
    // Keeps the arrow keys from moving the selection onto the blocker.
    button->navigation.mode = NavigationMode::None;
    button->onClick->AddListener(onClick);
    return blocker;
}

void DropdownItem::Describe(Class<DropdownItem, Widget>& type) {
    type.Stored("text", &DropdownItem::text)
        .Stored("image", &DropdownItem::image)
        .Stored("toggle", &DropdownItem::toggle);
}

const Described<DropdownItem> kDropdownItem("Engine.UI.DropdownItem");

}  // namespace vorn
