/*
 * Runs an indexed list on the cell scroller of the same object, by answering the scroller's
 * questions about count, size and view. A reload asks for sizes by index, and for each cell coming
 * into view the item provider is called, which can take its item from `NewListViewItem` and so
 * from the scroller's recycled views. The length found for that item is kept and handed back to
 * the scroller, replacing the earlier estimate. The count and the kept lengths must change
 * together, before the reload that reads them.
 */
#include "lists/list_view.h"

#include "base/types/class.h"

namespace vorn::lists {

std::string ListItem::TemplateName() const {
    return m_templateName;
}

void ListView::InitListView(int count, const ItemProvider& onGetItemByIndex,
                            const std::optional<InitParam>& initParam) {
    m_provider = onGetItemByIndex;
    m_defaultSize = initParam ? initParam->itemDefaultSize : 0;
    // `SetListItemCount` alone would keep the lengths of the indexes that remain, so the old ones
    // are dropped first. The count goes to 0 with them, so that both still agree if the new count
    // is refused.
    m_sizes.clear();
    m_count = 0;
    SetListItemCount(count, true);
}

Ref<ListItem> ListView::NewListViewItem(const std::string& templateName) {
    const Ref<ListItem>* found = FindTemplate(templateName);
    if (!found) throw Error("the list has no item template named \"{}\"", templateName);
    Ref<ListItem> item = GetScroller().GetCellView(*found).As<ListItem>();
    // `GetCellView` later uses this name to find the template that gives the item its length.
    if (item) item->m_templateName = templateName;
    return item;
}

void ListView::SetListItemCount(int count, bool resetPosition) {
    // Checked before anything is changed, so that a refused count leaves the present one and its
    // lengths alone.
    CellScroller::CheckCount(count);
    m_count = std::max(count, 0);
    // Remaining items keep their measured lengths and new ones start at 0, which means not
    // measured: going from 5 to 3 and back to 5 forgets the last two.
    m_sizes.resize(m_count);
    if (resetPosition) {
        GetScroller().ReloadData();
    } else {
        GetScroller().ReloadDataKeepingPosition();
    }
}

// The items that come into view may be of another length than was taken for them, and move the item
// again; a few rounds settle it.
void ListView::MovePanelToItemIndex(int itemIndex, float offset) {
    CellScroller& scroller = GetScroller();
    for (int round = 0; round < 4; ++round) {
        const float wanted = scroller.GetScrollPositionForDataIndex(itemIndex) - offset;
        // An item starting at 500 with an offset of 20 asks for 480, but with a scroll size of 300
        // it stops at 300. A position that is not finite goes to the start.
        const float target = std::isfinite(wanted) ? std::clamp(wanted, 0.0f, scroller.ScrollSize()) : 0;
        if (round > 0 && std::abs(scroller.ScrollPosition() - target) < 0.01f) return;
        scroller.SetScrollPosition(target);
    }
}

Ref<ListItem> ListView::GetShownItemByItemIndex(int itemIndex) const {
    return GetScroller().GetCellViewAtDataIndex(itemIndex).As<ListItem>();
}

void ListView::RefreshAllShownItem() {
    GetScroller().RefreshActiveCellViews();
}

CellScroller& ListView::GetScroller() const {
    // Dereferenced without a check: it relies on the scroller that `Describe` requires beside the
    // list.
    return *GetSceneObject().GetComponent<CellScroller>();
}

int ListView::GetNumberOfCells(CellScroller& /*scroller*/) {
    return m_count;
}

float ListView::GetCellViewSize(CellScroller& /*scroller*/, int dataIndex) {
    // With a default of 80 and a measured length of 120, the answer is 80 until the item has been
    // made once, then 120. Without a default, the first template's length is the estimate.
    if (m_sizes[dataIndex] > 0) return m_sizes[dataIndex];
    if (m_defaultSize > 0) return m_defaultSize;
    const Ref<ListItem>* first = itemTemplates && itemTemplates.Count() > 0 && itemTemplates[0]
                                     ? FindTemplate(itemTemplates[0]->Name())
                                     : nullptr;
    return first ? SizeOf(**first) : 0;
}

// A provider that fails, or gives no item, leaves the place empty. One that changes the list (its count, or
// the provider itself) leaves the place empty too; the scroller reloads once it has asked for every cell.
Ref<CellView> ListView::GetCellView(CellScroller& scroller, int dataIndex, int /*cellIndex*/) {
    Ref<ListItem> item;
    // The copy keeps the function alive during the call, even if it calls `InitListView` and so
    // replaces `m_provider`.
    const ItemProvider provider = m_provider;
    Guarded([&] {
        if (provider) item = provider(this, dataIndex);
        // The provider may have shortened the list: if it cuts 10 items to 3 while making item 5,
        // `m_sizes` no longer has that index.
        if (!item || dataIndex >= m_count) return;
        // The template is measured in preference to the item, so resizing an item in the provider
        // does not change its cell's length. An item whose name finds no template is measured
        // itself.
        const Ref<ListItem>* made = FindTemplate(item->m_templateName);
        m_sizes[dataIndex] = SizeOf(made ? **made : *item);
    });
    if (item && dataIndex < m_count) scroller.SetCellSize(dataIndex, m_sizes[dataIndex]);
    return item;
}

void ListView::Awake() {
    GetScroller().SetDataSource(this);
}

void ListView::OnDestroy() {
    // Lets go of the function and what it captured; a later request for a view gets none.
    m_provider = nullptr;
}

// The templates are looked up again whenever the list of them has changed.
const Ref<ListItem>* ListView::FindTemplate(std::string_view name) {
    const int count = itemTemplates ? itemTemplates.Count() : 0;
    bool current = std::ssize(m_templates) == count;
    for (int index = 0; current && index < count; ++index) {
        current = m_templates[index].object == itemTemplates[index] && m_templates[index].item;
    }
    if (!current) {
        m_templates.clear();
        for (int index = 0; index < count; ++index) {
            const Ref<SceneObject> object = itemTemplates[index];
            const Ref<ListItem> item = object ? object->GetComponent<ListItem>() : nullptr;
            // Leaves the cache shorter than the list, so the next lookup rebuilds it and meets the
            // same error until the template is mended.
            if (object && !item) throw Error("the item template \"{}\" has no list item", object->Name());
            m_templates.push_back({object, item});
        }
    }
    for (const Template& entry : m_templates) {
        // Names are compared as they are now, so a renamed object is found without a rebuild; of
        // two with the same name, the earlier wins.
        if (entry.object && entry.object->Name() == name) return &entry.item;
    }
    return nullptr;
}

float ListView::SizeOf(const ListItem& item) const {
    // Axis 1 is the height and 0 the width: a rectangle 300 wide and 80 high counts as 80 in a
    // vertical list and 300 in a horizontal one.
    const int axis = GetScroller().scrollDirection == CellScroller::ScrollDirection::Vertical ? 1 : 0;
    return item.GetRectTransform().GetRect().Size()[axis];
}

void ListItem::Describe(Class<ListItem, CellView>& type) {
    type.Property("ItemIndex", &ListItem::ItemIndex).Property("TemplateName", &ListItem::TemplateName);
}

void ListView::InitParam::Describe(Class<InitParam>& type) {
    type.Constructor<>().Field("itemDefaultSize", &InitParam::itemDefaultSize);
}

void ListView::Describe(Class<ListView, Widget>& type) {
    type.Requires<CellScroller>()
        .Method("InitListView", &ListView::InitListView, Names("count", "onGetItemByIndex", "initParam"),
                Defaults(nullptr))
        .Method("NewListViewItem", &ListView::NewListViewItem, Names("templateName"))
        .Method("SetListItemCount", &ListView::SetListItemCount, Names("count", "resetPosition"),
                Defaults(false))
        .Method("MovePanelToItemIndex", &ListView::MovePanelToItemIndex, Names("itemIndex", "offset"),
                Defaults(0.0f))
        .Method("GetShownItemByItemIndex", &ListView::GetShownItemByItemIndex, Names("itemIndex"))
        .Method("RefreshAllShownItem", &ListView::RefreshAllShownItem)
        .Property("ItemTotalCount", &ListView::ItemTotalCount)
        .Property("Scroller", [](ListView& self) { return Ref<CellScroller>(&self.GetScroller()); })
        .Field("itemTemplates", &ListView::itemTemplates, Stored);
}

const Described<ListItem> kListItem("IndexedList.ListItem");
const Described<ListView> kListView("IndexedList.ListView");
const Described<ListView::InitParam> kInitParam("IndexedList.ListView.InitParam");

}  // namespace vorn::lists
