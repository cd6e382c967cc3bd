/*
 * Passes the scripts' list operations on to the list view, which they all reach through View(), so
 * a missing one is reported by name in one place. InitListView sets the count that
 * AddCellItemToLast and RemoveOneItem then step and hand on.
 */
#include "ui/lists/drux_table_view.h"

#include "base/types/class.h"

namespace vorn {

using lists::ListItem;
using lists::ListView;

void DruxTableView::Awake() {
    ScrollView::Awake();
    viewDelegate = GetComponent<ListView>();
}

ListView& DruxTableView::View() {
    if (!viewDelegate) viewDelegate = GetComponent<ListView>();
    if (!viewDelegate) throw Error("the table view \"{}\" has no list view beside it", Name());
    return *viewDelegate;
}

void DruxTableView::InitListView(int count, const lists::ItemProvider& onGetItemByIndex,
                                 const std::optional<ListView::InitParam>& initParam) {
    // Stored before the call, so an item provider that runs during it reads the new count.
    cellCount = count;
    View().InitListView(count, onGetItemByIndex, initParam);
}

Ref<ListItem> DruxTableView::CreateCellItem(int index) {
    ListView& view = View();
    // The index picks a template, not a list item, and the list view is then asked by the
    // template's name. Templates sharing a name could not be told apart here.
    const Ref<SceneObject> itemTemplate = view.itemTemplates[index];
    if (!itemTemplate) throw Error("the item template {} of the table view \"{}\" is missing", index, Name());
    return view.NewListViewItem(itemTemplate->Name());
}

void DruxTableView::AddCellItemToLast(bool isMoveToNewItem) {
    ++cellCount;
    View().SetListItemCount(cellCount);
    // The list view must know the new count before it is sent to the new index: adding to 4 items
    // makes the count 5 and moves to index 4.
    if (isMoveToNewItem) View().MovePanelToItemIndex(cellCount - 1, 0);
}

void DruxTableView::RemoveOneItem() {
    // Only the count is passed on: from 5 to 4, index 4 is the one that goes, whichever entry the
    // script took out of its own data.
    --cellCount;
    View().SetListItemCount(cellCount);
}

void DruxTableView::MoveToItemByIndex(int index, float offset) {
    View().MovePanelToItemIndex(index, offset);
}

Ref<ListItem> DruxTableView::GetItemByIndex(int index) {
    return View().GetShownItemByItemIndex(index);
}

void DruxTableView::ReloadListView(int count) {
    // The count comes first, so the refresh works on the new range of items.
    View().SetListItemCount(count);
    View().RefreshAllShownItem();
}

void DruxTableView::Describe(Class<DruxTableView, ScrollView>& type) {
    type.Method("InitListView", &DruxTableView::InitListView, Names("count", "onGetItemByIndex", "initParam"),
                Defaults(nullptr))
        .Method("CreateCellItem", &DruxTableView::CreateCellItem, Names("index"))
        .Method("AddCellItemToLast", &DruxTableView::AddCellItemToLast, Names("isMoveToNewItem"))
        .Method("RemoveOneItem", &DruxTableView::RemoveOneItem)
        .Method("MoveToItemByIndex", &DruxTableView::MoveToItemByIndex, Names("index", "offset"))
        .Method("GetItemByIndex", &DruxTableView::GetItemByIndex, Names("index"))
        .Method("ReloadListView", &DruxTableView::ReloadListView, Names("count"))
        .Field("viewDelegate", &DruxTableView::viewDelegate)
        .Field("cellCount", &DruxTableView::cellCount, Stored);
}

const Described<DruxTableView> kDruxTableView("Drux.DruxTableView");

}  // namespace vorn
