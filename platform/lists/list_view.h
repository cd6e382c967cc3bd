// A list whose items a script makes by index, from named templates, and which keeps alive only the items in
// view. It stands on a cell scroller on the same object: it is that scroller's data source, and each item
// is as long as its template.
#pragma once

#include "base/types/collections.h"
#include "lists/cell_scroller.h"

namespace vorn::lists {

class ListView;

class ListItem final : public CellView {
public:
    int ItemIndex() const { return dataIndex; }
    // The name of the template that it was made from.
    std::string TemplateName() const;

    static void Describe(Class<ListItem, CellView>& type);

private:
    friend class ListView;

    std::string m_templateName;
};

using ItemProvider = Func<Ref<ListItem>(Ref<ListView>, int)>;

class ListView final : public Widget, public CellDataSource {
public:
    struct InitParam {
        static void Describe(Class<InitParam>& type);

        // Taken for an item until it has been made; at 0, the length of the first template.
        float itemDefaultSize = 0;
    };

    // Shows `count` items from the start, asking the provider for each that comes into view.
    void InitListView(int count, const ItemProvider& onGetItemByIndex,
                      const std::optional<InitParam>& initParam);
    // A recycled item of the named template, or a new one. Throws when no template has that name.
    Ref<ListItem> NewListViewItem(const std::string& templateName);
    // Keeps the scroll position, unless asked to go back to the start.
    void SetListItemCount(int count, bool resetPosition = false);
    int ItemTotalCount() const { return m_count; }
    // Brings the item to the start of the view, or `offset` after it.
    void MovePanelToItemIndex(int itemIndex, float offset = 0);
    Ref<ListItem> GetShownItemByItemIndex(int itemIndex) const;
    // Asks the provider again for every item in view.
    void RefreshAllShownItem();
    CellScroller& GetScroller() const;

    int GetNumberOfCells(CellScroller& scroller) override;
    float GetCellViewSize(CellScroller& scroller, int dataIndex) override;
    Ref<CellView> GetCellView(CellScroller& scroller, int dataIndex, int cellIndex) override;

    static void Describe(Class<ListView, Widget>& type);

    // The templates of the items, each a scene object with a list item, known by its name.
    List<Ref<SceneObject>> itemTemplates;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const Ref<ListItem>* FindTemplate(std::string_view name);
    float SizeOf(const ListItem& item) const;

    int m_count = 0;
    ItemProvider m_provider;
    float m_defaultSize = 0;
    std::vector<float> m_sizes;  // 0 until the item has been made
    struct Template {
        Ref<SceneObject> object;
        Ref<ListItem> item;
    };
    std::vector<Template> m_templates;
};

}  // namespace vorn::lists
