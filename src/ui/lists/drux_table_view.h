// The scripts' handle of an indexed list: a scroll view that forwards the list operations to the list view
// on its object, keeping its own count of items.
#pragma once

#include "lists/list_view.h"

namespace vorn {

class DruxTableView final : public ScrollView {
public:
    void InitListView(int count, const lists::ItemProvider& onGetItemByIndex,
                      const std::optional<lists::ListView::InitParam>& initParam);
    // A new item from the list view's template of that number. Throws for a number out of range.
    Ref<lists::ListItem> CreateCellItem(int index);
    // With `isMoveToNewItem`, brings the new last item to the start of the view.
    void AddCellItemToLast(bool isMoveToNewItem);
    void RemoveOneItem();
    void MoveToItemByIndex(int index, float offset);
    // None for an item out of view.
    Ref<lists::ListItem> GetItemByIndex(int index);
    // Shows `count` items, keeping the scroll position, and asks again for those in view. It leaves
    // `cellCount` as it is.
    void ReloadListView(int count);

    static void Describe(Class<DruxTableView, ScrollView>& type);

    Ref<lists::ListView> viewDelegate;
    // As this component last set it; the scripts may write it too.
    int cellCount = 0;

private:
    void Awake() override;

    // Found again if it came after this component.
    lists::ListView& View();
};

}  // namespace vorn
