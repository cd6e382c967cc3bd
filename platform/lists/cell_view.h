// A row of a cell scroller: a component on the row's object, which the scroller places and recycles. A grid
// cell view is one cell of a row that holds several.
#pragma once

#include "uikit/widget.h"

namespace vorn::lists {

class CellScroller;

class CellView : public Widget {
public:
    static void Describe(Class<CellView, Widget>& type);

    // Views made from a template are recycled for requests of that template, and otherwise for those of
    // a template with the same identifier.
    std::string cellIdentifier;
    int cellIndex = -1;
    int dataIndex = -1;
    // Shown by a scroller, rather than waiting in its recycled views.
    bool active = false;

private:
    friend class CellScroller;

    Ref<CellView> m_template;
};

class GridCellView final : public CellView {
public:
    static void Describe(Class<GridCellView, CellView>& type);

    int rowIndex = -1;
    int columnIndex = -1;
};

}  // namespace vorn::lists
