/*
 * Registers the two view types and their fields with the class system by name; `cellIdentifier`
 * alone is marked as stored, and `active` can be read that way but not set.
 */
#include "lists/cell_view.h"

#include "base/types/class.h"

namespace vorn::lists {

void CellView::Describe(Class<CellView, Widget>& type) {
    type.Field("cellIdentifier", &CellView::cellIdentifier, Stored)
        .Field("cellIndex", &CellView::cellIndex)
        .Field("dataIndex", &CellView::dataIndex)
        .ReadOnly("active", &CellView::active);
}

void GridCellView::Describe(Class<GridCellView, CellView>& type) {
    type.Field("rowIndex", &GridCellView::rowIndex).Field("columnIndex", &GridCellView::columnIndex);
}

const Described<CellView> kCellView("Engine.CellViews.CellView");
const Described<GridCellView> kGridCellView("Engine.CellViews.GridCellView");

}  // namespace vorn::lists
